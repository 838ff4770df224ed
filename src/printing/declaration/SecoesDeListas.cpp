#include "printing/declaration/SecoesDeListas.h"

#include "facade/IFachadaZirk.h"
#include "model/common/DataHora.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/Inventariante.h"
#include "model/tables/IIteratorTabela.h"
#include "printing/TabelasDeValores.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/Colunas.h"

namespace zirk {

using namespace relatorio;

namespace {

// The heads over the two value columns of the assets and the debts.
const Colunas ColunasDeBens({{"CÓDIGO", "Codigo", 10},
                             {"DISCRIMINAÇÃO", "Discriminacao", 56, false, true},
                             {"31/12/2005", "AnoAnterior", 17, true},
                             {"31/12/2006", "AnoAtual", 0, true}});

Banda CabecalhoDeBens(const std::string &titulo)
{
    Banda cabecalho = SecoesDeListas::Titulo(titulo, true);
    cabecalho.push_back(Linha {Celula::Rotulo("SITUAÇÃO EM").Negrito().Em(66).AteOFim().Centro()});
    cabecalho.push_back(ColunasDeBens.Cabecas());
    return cabecalho;
}

Banda RodapeDeBens(double anoAnterior, double anoAtual)
{
    return {Linha {Celula::Rotulo("TOTAL").Negrito().Largura(66),
                   Celula::Rotulo(Formatador::FormatarValor(anoAnterior)).Em(66).Largura(17).Direita(),
                   Celula::Rotulo(Formatador::FormatarValor(anoAtual)).Em(83).AteOFim().Direita()}
                .ReguaAcima()};
}

Secao ComLista(const std::string &nome, const std::string &titulo, Lista lista)
{
    Secao secao(nome);
    secao.ComLista(std::move(lista)).Substituta(SecoesDeListas::SemInformacoes(nome + "Sem", titulo));
    return secao;
}

Banda Regua()
{
    return {Linha {Celula::Rotulo("")}.ReguaAcima()};
}

} // namespace

SecoesDeListas::SecoesDeListas(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
{
}

Banda SecoesDeListas::Titulo(const std::string &titulo, bool dinheiro)
{
    return {Linha::Titulo(titulo, dinheiro ? QuadroDeValores::ValoresEmReais : "")};
}

Secao SecoesDeListas::SemInformacoes(const std::string &nome, const std::string &titulo, const char *texto)
{
    return Secao(nome).Linhas(Titulo(titulo, false)).Linhas({Linha {Celula::Rotulo(texto)}}).MantidaJunta();
}

Secao SecoesDeListas::Dependentes(bool completa) const
{
    using D = Dependente;
    auto fonte = CamposDoIterador(m_fachada.RecuperarDependentes(m_id, 0),
                                  {{"Codigo",
                                    [](const D &d) {
                                        return d.GetCodigo();
                                    }},
                                   {"Nome",
                                    [](const D &d) {
                                        return d.GetNome();
                                    }},
                                   {"DataNasc",
                                    [](const D &d) {
                                        return d.GetDataNascimento() > DataVazia
                                            ? DataHora::DataParaTexto(d.GetDataNascimento())
                                            : "";
                                    }},
                                   {"CPF", [](const D &d) {
                                        return d.GetCPF().empty() ? "" : Formatador::FormatarCPF(d.GetCPF());
                                    }}});
    const Colunas colunas({{"CÓDIGO", "Codigo", 10},
                           {"NOME", "Nome", 50, false, true},
                           {"DATA DE NASCIMENTO", "DataNasc", 20},
                           {"CPF", "CPF", 0}});
    Banda cabecalho = Titulo("DEPENDENTES", completa);
    cabecalho.push_back(colunas.Cabecas());
    Banda rodape;
    if (completa)
        rodape.push_back(
            Linha {Celula::Rotulo("TOTAL DE DEDUÇÃO COM DEPENDENTES").Negrito().Largura(80),
                   Celula::Rotulo(Formatador::FormatarValor(m_fachada.CalcularDeducaoDependentes(m_id)))
                       .Em(80)
                       .AteOFim()
                       .Direita()}
                .ReguaAcima());
    Lista lista("jitpDependentes", fonte);
    lista.Cabecalho(std::move(cabecalho)).Detalhe({colunas.Campos()}).Rodape(std::move(rodape));
    return ComLista("srDependentes", "DEPENDENTES", std::move(lista));
}

Secao SecoesDeListas::Pagamentos() const
{
    using P = Pagamento;
    IFachadaZirk &fachada = m_fachada;
    const IdDeclaracao &id = m_id;
    // The second line of a payment names who it was for: the dependant or the alimentando of its key,
    // or the NIT of a domestic worker.
    const auto pessoa = [&fachada, &id](const P &p) -> std::string {
        const std::string &codigo = p.GetCodigo();
        if (codigo == "03" || codigo == "04") {
            const Dependente *dependente = fachada.RecuperarDependentePorChave(id, p.GetChaveDependente());
            return dependente ? dependente->GetNome() : "";
        }
        if (codigo == "05" || codigo == "06") {
            const Alimentando *alimentando = fachada.RecuperarAlimentandoPorChave(id, p.GetChaveDependente());
            return alimentando ? alimentando->GetNome() : "";
        }
        if (codigo == "18")
            return "NIT: " + TClasseStr::FormatarNIT(p.GetNIT());
        return "";
    };
    const auto rotulo = [pessoa](const P &p) -> std::string {
        const std::string &codigo = p.GetCodigo();
        const bool comNome = codigo == "03" || codigo == "04" || codigo == "05" || codigo == "06";
        return comNome && !pessoa(p).empty() ? "Nome do dependente/alimentando: " : "";
    };
    auto fonte = CamposDoIterador(m_fachada.RecuperarPagamentos(m_id, 0),
                                  {{"Codigo",
                                    [](const P &p) {
                                        return p.GetCodigo();
                                    }},
                                   {"Nome",
                                    [](const P &p) {
                                        return p.GetNome();
                                    }},
                                   {"CpfCnpj",
                                    [](const P &p) {
                                        return Formatador::FormatarNI(p.GetNIBeneficiario());
                                    }},
                                   {"ValorPago",
                                    [](const P &p) {
                                        return Formatador::FormatarValor(p.GetValorPago());
                                    }},
                                   {"NaoDedutivel",
                                    [](const P &p) {
                                        return Formatador::FormatarValor(p.GetValorDedutivel());
                                    }},
                                   {"LabelNomeDependente", rotulo},
                                   {"NomeDependente", pessoa}});
    const Colunas colunas({{"CÓDIGO", "Codigo", 8},
                           {"NOME DO BENEFICIÁRIO", "Nome", 40, false, true},
                           {"CPF/CNPJ", "CpfCnpj", 20},
                           {"VALOR PAGO", "ValorPago", 16, true},
                           {"PARC. NÃO DEDUTíVEL", "NaoDedutivel", 0, true}});
    Banda cabecalho = Titulo("PAGAMENTOS E DOAÇÕES EFETUADOS", true);
    cabecalho.push_back(colunas.Cabecas());
    Lista lista("jitpPagamentos", fonte);
    lista.Cabecalho(std::move(cabecalho))
        .Detalhe(
            {colunas.Campos(),
             Linha {Celula::Campo("LabelNomeDependente").Em(8), Celula::Campo("NomeDependente").AteOFim()}})
        .Rodape(Regua());
    return ComLista("srPagamentos", "PAGAMENTOS E DOAÇÕES EFETUADOS", std::move(lista));
}

std::string SecoesDeListas::DescricaoPais(IFachadaZirk &fachada, int codigoPais)
{
    IteratorTabela paises = fachada.RecuperarTabelaPaises();
    if (!paises)
        return {};
    for (const ElementoTabela *pais : paises->GetLista()) {
        const auto codigo = NumeroTexto::TextoParaInteiro(pais->GetCodigo());
        if (codigo && *codigo == codigoPais)
            return pais->GetDescricao();
    }
    return {};
}

Secao SecoesDeListas::Bens() const
{
    // Below the description: the country of an asset abroad, or BRASIL.
    const auto codigoPais = [](const Bem &b) {
        return b.GetLocalizacao() == 1 ? std::to_string(b.GetCodigoPais()) : "";
    };
    IFachadaZirk &fachada = m_fachada;
    const auto nomePais = [&fachada](const Bem &b) -> std::string {
        if (b.GetLocalizacao() == 1)
            return DescricaoPais(fachada, b.GetCodigoPais());
        return b.GetLocalizacao() == 0 ? "BRASIL" : "";
    };
    auto fonte = CamposDoIterador(m_fachada.RecuperarBens(m_id, 0),
                                  {{"Codigo",
                                    [](const Bem &b) {
                                        return b.GetCodigo();
                                    }},
                                   {"Discriminacao",
                                    [](const Bem &b) {
                                        return b.GetDiscriminacao();
                                    }},
                                   {"AnoAnterior",
                                    [](const Bem &b) {
                                        return Formatador::FormatarValor(b.GetValorAnoAnterior());
                                    }},
                                   {"AnoAtual",
                                    [](const Bem &b) {
                                        return Formatador::FormatarValor(b.GetValorAnoAtual());
                                    }},
                                   {"CodPais", codigoPais},
                                   {"NomePais", nomePais}});
    Lista lista("jitpBens", fonte);
    lista.Cabecalho(CabecalhoDeBens("DECLARAÇÃO DE BENS E DIREITOS"))
        .Detalhe({ColunasDeBens.Campos(),
                  Linha {Celula::Campo("CodPais").Em(10), Celula::Campo("NomePais").Em(15).Largura(51)}})
        .Rodape(RodapeDeBens(m_fachada.CalcularTotalBensAnoAnterior(m_id),
                             m_fachada.CalcularTotalBensAnoAtual(m_id)));
    return ComLista("srBens", "DECLARAÇÃO DE BENS E DIREITOS", std::move(lista));
}

Secao SecoesDeListas::Dividas() const
{
    auto fonte = CamposDoIterador(m_fachada.RecuperarDividas(m_id, 0),
                                  {{"Codigo",
                                    [](const Divida &d) {
                                        return d.GetCodigo();
                                    }},
                                   {"Discriminacao",
                                    [](const Divida &d) {
                                        return d.GetDiscriminacao();
                                    }},
                                   {"AnoAnterior",
                                    [](const Divida &d) {
                                        return Formatador::FormatarValor(d.GetValorAnoAnterior());
                                    }},
                                   {"AnoAtual", [](const Divida &d) {
                                        return Formatador::FormatarValor(d.GetValorAnoAtual());
                                    }}});
    Lista lista("jitpDividas", fonte);
    lista.Cabecalho(CabecalhoDeBens("DÍVIDAS E ÔNUS REAIS"))
        .Detalhe({ColunasDeBens.Campos()})
        .Rodape(RodapeDeBens(m_fachada.CalcularTotalDividasAnoAnterior(m_id),
                             m_fachada.CalcularTotalDividasAnoAtual(m_id)));
    return ComLista("srDividas", "DÍVIDAS E ÔNUS REAIS", std::move(lista));
}

Secao SecoesDeListas::DoacoesCampanha() const
{
    const std::string titulo
        = "DOAÇÕES A PARTIDOS POLÍTICOS, COMITÊS FINANCEIROS E CANDIDATOS A CARGOS ELETIVOS";
    auto fonte = CamposDoIterador(m_fachada.RecuperarEleicoes(m_id, 0),
                                  {{"ni",
                                    [](const Eleicao &e) {
                                        return Formatador::FormatarNI(e.GetNI());
                                    }},
                                   {"descricao",
                                    [](const Eleicao &e) {
                                        return e.GetDescricao();
                                    }},
                                   {"valorDoacao", [](const Eleicao &e) {
                                        return Formatador::FormatarValor(e.GetValorDoacao());
                                    }}});
    const Colunas colunas(
        {{"CNPJ", "ni", 22},
         {"NOME DO CANDIDATO, PARTIDO POLÍTICO OU COMITÊ FINANCEIRO", "descricao", 60, false, true},
         {"VALOR", "valorDoacao", 0, true}});
    Banda cabecalho = Titulo(titulo, true);
    cabecalho.push_back(colunas.Cabecas());
    Lista lista("jitpDoacoesCampanha", fonte);
    lista.Cabecalho(std::move(cabecalho)).Detalhe({colunas.Campos()}).Rodape(Regua());
    return ComLista("srDoacoesCampanha", titulo, std::move(lista));
}

Secao SecoesDeListas::Conjuge(bool simplificada) const
{
    zirk::Conjuge *conjuge = m_fachada.RecuperarConjuge(m_id);
    const Banda quadro
        = QuadroDeValores().Acrescentar(TabelasDeValores::Conjuge(conjuge, simplificada)).Linhas();

    Banda linhas = Titulo("INFORMAÇÕES DO CÔNJUGE", true);
    linhas.push_back(Linha {Celula::Rotulo("CPF do cônjuge: ").Negrito(),
                            Celula::Rotulo(conjuge ? conjuge->GetCPFFormatado() : "").AteOFim()});
    linhas.insert(linhas.end(), quadro.begin(), quadro.end());
    return Secao(simplificada ? "srConjugeSimp" : "srConjugeComp").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDeListas::Inventariante() const
{
    const zirk::Inventariante *inventariante = m_fachada.RecuperarInventariante(m_id);
    const std::string cpf = inventariante ? inventariante->GetCPFInventariante() : "";
    const auto linha = [](const char *rotulo, const std::string &valor) {
        return Linha {Celula::Rotulo(rotulo).Negrito().Largura(30),
                      Celula::Rotulo(valor).Quebrando().AteOFim()};
    };
    Banda linhas = Titulo("ESPÓLIO", false);
    linhas.push_back(linha("CPF do inventariante: ", cpf.empty() ? "" : Formatador::FormatarCPF(cpf)));
    linhas.push_back(
        linha("Nome do inventariante: ", inventariante ? inventariante->GetNomeInventariante() : ""));
    linhas.push_back(
        linha("Endereço do inventariante: ", inventariante ? inventariante->GetEndInventariante() : ""));
    return Secao("srInventariante").Linhas(std::move(linhas)).MantidaJunta();
}

} // namespace zirk
