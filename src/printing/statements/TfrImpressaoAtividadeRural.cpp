#include "printing/statements/TfrImpressaoAtividadeRural.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/rural/BemAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/FamiliaBensAR.h"
#include "model/rural/FamiliaDividasAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "printing/NomesImpressos.h"
#include "printing/TabelasDeValores.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/declaration/SecoesDeListas.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/Colunas.h"

#include <tuple>

namespace zirk {

using namespace relatorio;

namespace {

// The lists in their default order.
constexpr int OrdemPadrao = 1;

// Where the amount columns of the revenue abroad start, and their width (percent of the line).
constexpr double ColunaReceita = 36;
constexpr double ColunaDespesas = 52;
constexpr double ColunaResultado = 68;
constexpr double ColunaDolar = 84;
constexpr double LarguraValorExterior = 16;

std::string Valor(double valor)
{
    return Formatador::FormatarValor(valor);
}

// Column heads in a smaller bold type, each at its column's place.
Linha Cabecas(std::initializer_list<std::tuple<const char *, double, double>> colunas)
{
    std::vector<Celula> celulas;
    for (const auto &[cabeca, em, largura] : colunas) {
        const Celula celula = Celula::Rotulo(cabeca).Negrito().Tamanho(7).Em(em);
        celulas.push_back(largura > 0 ? celula.Largura(largura) : celula.AteOFim());
    }
    return Linha(std::move(celulas));
}

Secao ComSubstituta(Secao secao, const std::string &nomeSem, const std::string &titulo, const char *texto)
{
    secao.Substituta(SecoesDeListas::SemInformacoes(nomeSem, titulo, texto));
    return secao;
}

} // namespace

TfrImpressaoAtividadeRural::TfrImpressaoAtividadeRural(IFachadaZirk &fachada)
    : ImpressaoDemonstrativo(fachada)
{
}

Secao TfrImpressaoAtividadeRural::Identificacao(const IdDeclaracao &id, bool exterior)
{
    auto fonte = CamposDoIterador(m_fachada.RecuperarIdentificacoesAR(id, exterior, OrdemPadrao),
                                  {{"Codigo",
                                    [](const IdentificacaoAR &i) {
                                        return i.GetCodigo();
                                    }},
                                   {"Participacao",
                                    [](const IdentificacaoAR &i) {
                                        return Valor(i.GetParticipacao());
                                    }},
                                   {"CondicaoExploracao",
                                    [](const IdentificacaoAR &i) {
                                        return i.GetCondicaoExploracao();
                                    }},
                                   {"Nome",
                                    [](const IdentificacaoAR &i) {
                                        return i.GetNomeImovel();
                                    }},
                                   {"Localizacao",
                                    [](const IdentificacaoAR &i) {
                                        return i.GetLocalizacaoImovel();
                                    }},
                                   {"Area",
                                    [](const IdentificacaoAR &i) {
                                        return Valor(i.GetArea());
                                    }},
                                   {"NumeroDVN", [exterior](const IdentificacaoAR &i) {
                                        return exterior ? std::string() : i.GetNumeroDVN();
                                    }}});
    Lista lista("jitpIdentificacaoAR", fonte);
    lista
        .Cabecalho({Linha::Titulo("DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO"),
                    Cabecas({{"CÓDIGO", 0, 8},
                             {"PARTICIPAÇÃO(%)", 8, 14},
                             {"COND. EXPLORAÇÃO", 22, 15},
                             {"NOME E LOCALIZAÇÃO DO IMÓVEL", 38, 36},
                             {"ÁREA (ha)", 75, 8},
                             {exterior ? "" : "Nº na D.V.N.", 84, 0}})
                        .ReguaAbaixo()})
        .Detalhe(
            {Linha {Celula::Campo("Codigo").Largura(8), Celula::Campo("Participacao").Largura(11).Direita(),
                    Celula::Campo("CondicaoExploracao").Em(22).Largura(15),
                    Celula::Campo("Nome").Em(38).Largura(36).Quebrando(),
                    Celula::Campo("Area").Em(72).Largura(10).Direita(),
                    Celula::Campo("NumeroDVN").Em(84).AteOFim()},
             Linha {Celula::Campo("Localizacao").Em(38).Largura(36).Quebrando()}});
    Secao secao("srIdentificacaoAR");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::ReceitasDespesas(const IdDeclaracao &id)
{
    auto meses = m_fachada.RecuperarReceitasDespesasAR(id);
    auto fonte = std::make_shared<CamposPorNome>([] { return static_cast<int>(MesesPorExtenso.size()); });
    auto doMes = [meses](double (ReceitaDespesaAR::*valor)() const) {
        return [meses, valor](int registro) {
            const ReceitaDespesaAR *mes = meses->BuscarPorMes(registro + 1);
            return mes ? Valor((mes->*valor)()) : std::string();
        };
    };
    fonte->Campo("Mes", [](int registro) { return std::string(MesesPorExtenso.at(registro)); })
        .Campo("Receita", doMes(&ReceitaDespesaAR::GetReceitaBrutaMensal))
        .Campo("Despesa", doMes(&ReceitaDespesaAR::GetDespesaCusteioInvestimento));
    IFachadaZirk &fachada = m_fachada;
    Lista lista("jitpReceitasDespesas", fonte);
    lista
        .Cabecalho({Linha::Titulo("RECEITAS E DESPESAS", "(Valores em Reais)"),
                    Cabecas({{"MÊS", 0, 30},
                             {"RECEITA BRUTA MENSAL ", 30, 35},
                             {"DESPESAS DE CUSTEIO/INVESTIMENTO", 65, 0}})
                        .ReguaAbaixo()})
        .Detalhe({Linha {Celula::Campo("Mes").Largura(30), Celula::Campo("Receita").Largura(30).Direita(),
                         Celula::Campo("Despesa").Em(65).AteOFim().Direita()}})
        .Rodape(
            {Linha {Celula::Rotulo("TOTAL").Negrito().Largura(30),
                    Celula::Valor([&fachada, id] { return Valor(fachada.CalcularTotalReceitaBrutaAR(id)); })
                        .Largura(30)
                        .Direita(),
                    Celula::Valor([&fachada, id] {
                        return Valor(fachada.CalcularTotalDespesaCusteioInvestimentoAR(id));
                    })
                        .Em(65)
                        .AteOFim()
                        .Direita()}
                 .ReguaAcima()});
    Secao secao("srReceitasDespesas");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::ReceitasDespesasExterior(const IdDeclaracao &id)
{
    IFachadaZirk &fachada = m_fachada;
    auto fonte
        = CamposDoIterador(m_fachada.RecuperarReceitasDespesasExteriorAR(id),
                           {{"CodPais",
                             [](const ReceitaDespesaExteriorAR &r) {
                                 return std::to_string(r.GetCodigoPais());
                             }},
                            {"NomePais",
                             [&fachada](const ReceitaDespesaExteriorAR &r) {
                                 return SecoesDeListas::DescricaoPais(fachada, r.GetCodigoPais());
                             }},
                            {"ReceitaBruta",
                             [](const ReceitaDespesaExteriorAR &r) {
                                 return Valor(r.GetReceitaBrutaTotal());
                             }},
                            {"Despesas",
                             [](const ReceitaDespesaExteriorAR &r) {
                                 return Valor(r.GetDespesaCusteioInvestimento());
                             }},
                            {"ResultadoIOriginal",
                             [](const ReceitaDespesaExteriorAR &r) {
                                 return Valor(r.GetReceitaBrutaTotal() - r.GetDespesaCusteioInvestimento());
                             }},
                            {"ResultadoIDolar", [](const ReceitaDespesaExteriorAR &r) {
                                 return Valor(r.GetResultadoDolar());
                             }}});
    // Four amount columns of equal width after the country; the heads in the smaller type of the
    // report's other tables, so that the longest ("CUSTEIO/INVESTIM.") stays within its column.
    const auto cabeca = [](const char *texto, double em) {
        return Celula::Rotulo(texto).Negrito().Tamanho(7).Em(em).Largura(LarguraValorExterior).Direita();
    };
    const auto rotulo = [](const char *texto) {
        return Celula::Rotulo(texto).Negrito().Tamanho(7);
    };
    Lista lista("jitpReceitasDespesasExterior", fonte);
    lista
        .Cabecalho(
            {Linha::Titulo("RECEITAS E DESPESAS", "(Valores em Reais)"),
             Linha {rotulo("CÓDIGO").Largura(8), cabeca("RECEITA BRUTA", ColunaReceita),
                    cabeca("DESPESAS DE ", ColunaDespesas), cabeca("RESULTADO I", ColunaResultado),
                    cabeca("RESULTADO I", ColunaDolar)},
             Linha {rotulo("DO PAÍS").Largura(8), rotulo("NOME DO PAÍS").Em(9).Largura(ColunaReceita - 9),
                    cabeca("ANUAL", ColunaReceita), cabeca("CUSTEIO/INVESTIM.", ColunaDespesas),
                    cabeca("MOEDA ORIGINAL", ColunaResultado), cabeca("US$", ColunaDolar)},
             Linha {cabeca("MOEDA ORIGINAL", ColunaReceita), cabeca("MOEDA ORIGINAL", ColunaDespesas)}
                 .ReguaAbaixo()})
        .Detalhe({Linha {
            Celula::Campo("CodPais").Largura(8),
            Celula::Campo("NomePais").Em(9).Largura(ColunaReceita - 9).Quebrando(),
            Celula::Campo("ReceitaBruta").Em(ColunaReceita).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("Despesas").Em(ColunaDespesas).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("ResultadoIOriginal").Em(ColunaResultado).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("ResultadoIDolar").Em(ColunaDolar).AteOFim().Direita()}})
        .Rodape({Linha {
            Celula::Rotulo("TOTAL").Negrito().Largura(30),
            Celula::Valor([&fachada, id] { return Valor(fachada.CalcularTotalResultadoDolarExteriorAR(id)); })
                .Em(ColunaDolar)
                .AteOFim()
                .Direita()}
                     .ReguaAcima()});
    Secao secao("srReceitasDespesasExterior");
    secao.ComLista(std::move(lista));
    return ComSubstituta(std::move(secao), "srReceitasdespesasExteriorSem", "RECEITAS E DESPESAS",
                         "Sem Informações");
}

Secao TfrImpressaoAtividadeRural::Apuracao(const IdDeclaracao &id, bool exterior)
{
    // Each value is read when the box is described; a result the facade could not give prints empty
    // values.
    const QuadroDeValores quadro = QuadroDeValores().Acrescentar(
        TabelasDeValores::ResultadoRural(m_fachada.RecuperarResultadoAR(id, exterior), id, exterior));
    Banda linhas = SecoesDeListas::Titulo("APURAÇÃO DO RESULTADO", true);
    linhas.insert(linhas.end(), quadro.Linhas().begin(), quadro.Linhas().end());
    Secao secao("srApuracao");
    secao.Linhas(std::move(linhas));
    return secao;
}

Secao TfrImpressaoAtividadeRural::Rebanho(const IdDeclaracao &id, bool exterior)
{
    auto rebanhos = m_fachada.RecuperarRebanhosAR(id, exterior);
    auto fonte = std::make_shared<CamposPorNome>([] { return static_cast<int>(EspeciesDoRebanho.size()); });
    auto daEspecie = [rebanhos](double (RebanhoAR::*valor)() const) {
        return [rebanhos, valor](int registro) {
            const RebanhoAR *rebanho = rebanhos->BuscarPorCodigo(registro + 1);
            return rebanho ? Valor((rebanho->*valor)()) : std::string();
        };
    };
    fonte->Campo("Especie", [](int registro) { return std::string(EspeciesDoRebanho.at(registro)); })
        .Campo("EstoqueInicial", daEspecie(&RebanhoAR::GetEstoqueInicial))
        .Campo("Aquisicoes", daEspecie(&RebanhoAR::GetAquisicoes))
        .Campo("Nascidos", daEspecie(&RebanhoAR::GetNascidos))
        .Campo("Consumo", daEspecie(&RebanhoAR::GetConsumosPerdas))
        .Campo("Vendas", daEspecie(&RebanhoAR::GetVendas))
        .Campo("EstoqueFinal", daEspecie(&RebanhoAR::GetEstoqueFinal));
    const char *campos[] = {"EstoqueInicial", "Aquisicoes", "Nascidos", "Consumo", "Vendas", "EstoqueFinal"};
    const std::pair<const char *, const char *> cabecas[]
        = {{"ESTOQUE", "INICIAL"},  {"AQUISIÇÕES", "NO ANO"}, {"NASCIDOS", "NO ANO"},
           {"CONSUMO E", "PERDAS"}, {"VENDAS", "NO ANO"},     {"ESTOQUE", "FINAL"}};
    constexpr double LarguraEspecie = 22;
    constexpr double LarguraValor = 13;
    std::vector<Celula> primeira {Celula::Rotulo("ESPÉCIE").Negrito().Largura(LarguraEspecie)};
    std::vector<Celula> segunda;
    std::vector<Celula> detalhe {Celula::Campo("Especie").Largura(LarguraEspecie)};
    for (int i = 0; i < 6; ++i) {
        const double em = LarguraEspecie + i * LarguraValor;
        const auto cabeca = [em, LarguraValor](const char *texto) {
            return Celula::Rotulo(texto).Negrito().Em(em).Largura(LarguraValor).Direita();
        };
        primeira.push_back(cabeca(cabecas[i].first));
        segunda.push_back(cabeca(cabecas[i].second));
        detalhe.push_back(Celula::Campo(campos[i]).Em(em).Largura(LarguraValor).Direita());
    }
    Lista lista("jitpRebanho", fonte);
    lista
        .Cabecalho({Linha::Titulo("MOVIMENTAÇÃO DO REBANHO (quantidade de animais)"),
                    Linha(std::move(primeira)), Linha(std::move(segunda)).ReguaAbaixo()})
        .Detalhe({Linha(std::move(detalhe))});
    Secao secao("srRebanho");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::Bens(const IdDeclaracao &id, bool exterior)
{
    IFachadaZirk &fachada = m_fachada;
    auto fonte = CamposDoIterador(m_fachada.RecuperarBensAR(id, exterior, OrdemPadrao),
                                  {{"Constante",
                                    [](const BemAR &) {
                                        return std::string("1");
                                    }},
                                   {"Codigo",
                                    [](const BemAR &b) {
                                        return b.GetCodigo();
                                    }},
                                   {"Discriminacao",
                                    [](const BemAR &b) {
                                        return b.GetDiscriminacao();
                                    }},
                                   {"Valor",
                                    [](const BemAR &b) {
                                        return Valor(b.GetValorAnoAtual());
                                    }},
                                   {"CodPais",
                                    [exterior](const BemAR &b) {
                                        return exterior ? std::to_string(b.GetPaisBem()) : std::string();
                                    }},
                                   {"NomePais", [exterior, &fachada](const BemAR &b) {
                                        return exterior
                                            ? SecoesDeListas::DescricaoPais(fachada, b.GetPaisBem())
                                            : std::string();
                                    }}});
    Banda detalhe {Linha {Celula::Campo("Codigo").Largura(10),
                          Celula::Campo("Discriminacao").Em(10).Largura(70).Quebrando(),
                          Celula::Campo("Valor").Em(82).AteOFim().Direita()}};
    if (exterior)
        detalhe.push_back(
            Linha {Celula::Campo("CodPais").Em(10).Largura(8), Celula::Campo("NomePais").Em(18).Largura(62)});
    Lista lista("jitpBensAR", fonte);
    lista
        .Cabecalho({Linha::Titulo("BENS DA ATIVIDADE RURAL", "(Valores em Reais)"),
                    Linha {Celula::Rotulo("CÓDIGO").Negrito().Largura(10),
                           Celula::Rotulo("DISCRIMINAÇÃO").Negrito().Em(10).Largura(70),
                           Celula::Rotulo("VALOR").Negrito().Em(82).AteOFim().Direita()}
                        .ReguaAbaixo()})
        .Detalhe(std::move(detalhe));
    Secao secao("srBensAR");
    secao.ComLista(std::move(lista));
    return ComSubstituta(std::move(secao), "srBensARSem", "BENS DA ATIVIDADE RURAL", "Sem informações");
}

Secao TfrImpressaoAtividadeRural::Dividas(const IdDeclaracao &id, bool exterior)
{
    auto fonte = CamposDoIterador(m_fachada.RecuperarDividasAR(id, exterior, OrdemPadrao),
                                  {{"Constante",
                                    [](const DividaAR &) {
                                        return std::string("1");
                                    }},
                                   {"Discriminacao",
                                    [](const DividaAR &d) {
                                        return d.GetDiscriminacao();
                                    }},
                                   {"AteAnobaseAnterior",
                                    [](const DividaAR &d) {
                                        return Valor(d.GetContraidaAnoAnterior());
                                    }},
                                   {"NoAnoBase",
                                    [](const DividaAR &d) {
                                        return Valor(d.GetContraidaAnoAtual());
                                    }},
                                   {"PagasAnoBase", [](const DividaAR &d) {
                                        return Valor(d.GetPagaAnoAtual());
                                    }}});
    const auto cabeca = [](const char *texto, double em, double largura) {
        return Celula::Rotulo(texto).Negrito().Em(em).Largura(largura).Direita();
    };
    Lista lista("jitpDividasAR", fonte);
    lista
        .Cabecalho(
            {Linha::Titulo("DÍVIDAS VINCULADAS À ATIVIDADE RURAL", "(Valores em Reais)"),
             // "CONTRAÍDAS" centred over its two columns; "EFETIVAMENTE PAGAS" on two lines
             // over the last one, which is too narrow for it on one.
             Linha {Celula::Rotulo("DISCRIMINAÇÃO").Negrito().Largura(55),
                    Celula::Rotulo("CONTRAÍDAS").Negrito().Em(55).Largura(30).Centro(),
                    Celula::Rotulo("EFETIVAMENTE PAGAS").Negrito().Em(85).AteOFim().Direita().Quebrando()},
             Linha {cabeca("ATÉ 2005", 55, 15), cabeca("EM 2006", 70, 15), cabeca("EM 2006", 85, 15)}
                 .ReguaAbaixo()})
        .Detalhe({Linha {Celula::Campo("Discriminacao").Largura(54).Quebrando(),
                         Celula::Campo("AteAnobaseAnterior").Em(55).Largura(15).Direita(),
                         Celula::Campo("NoAnoBase").Em(70).Largura(15).Direita(),
                         Celula::Campo("PagasAnoBase").Em(85).AteOFim().Direita()}});
    Secao secao("srDividasAR");
    secao.ComLista(std::move(lista));
    return ComSubstituta(std::move(secao), "srDividasARSem", "DIVIDAS VINCULADAS À ATIVIDADE RURAL",
                         "Sem informações");
}

std::optional<Relatorio> TfrImpressaoAtividadeRural::Montar(const IdDeclaracao &id, bool exterior)
{
    if (m_fachada.RecuperarIdentificacoesAR(id, exterior, OrdemPadrao)->Quantidade() < 1)
        return std::nullopt;
    Relatorio relatorio = NovoRelatorio(id, "Atividade Rural",
                                        exterior ? "ATIVIDADE RURAL - EXTERIOR" : "ATIVIDADE RURAL - BRASIL");
    relatorio.Adicionar(Identificacao(id, exterior));
    relatorio.Adicionar(exterior ? ReceitasDespesasExterior(id) : ReceitasDespesas(id));
    relatorio.Adicionar(Apuracao(id, exterior));
    relatorio.Adicionar(Rebanho(id, exterior));
    relatorio.Adicionar(Bens(id, exterior));
    relatorio.Adicionar(Dividas(id, exterior));
    return relatorio;
}

bool TfrImpressaoAtividadeRural::Imprimir(const IdDeclaracao &id, bool exterior,
                                          IVisualizacaoImpressao &visualizacao)
{
    return Enviar(Montar(id, exterior), visualizacao);
}

int TfrImpressaoAtividadeRural::GravarPdf(const IdDeclaracao &id, bool exterior, const std::string &caminho)
{
    return Gravar(Montar(id, exterior), caminho);
}

} // namespace zirk
