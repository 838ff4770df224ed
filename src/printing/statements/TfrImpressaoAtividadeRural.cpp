/*
 * Builds the rural activity report of a declaration, for activity inside the country or abroad,
 * and prints it or writes it as a PDF. Montar stops when no rural property is declared; otherwise
 * it adds six sections, each made by its own method. Such a method obtains a table with title,
 * columns and values, picks the columns by field name and places them on the line. Heads, rows and
 * totals carry separate positions for the same column, so a change to one has to be repeated in
 * the others.
 */
#include "printing/statements/TfrImpressaoAtividadeRural.h"

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroResultadoAR.h"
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
#include "printing/common/NomeDoDocumento.h"
#include "printing/common/NomesImpressos.h"
#include "printing/common/TabelasDaAtividadeRural.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/declaration/SecoesDeListas.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/Colunas.h"

#include <tuple>

namespace zirk {

using namespace relatorio;

namespace {

// Where the amount columns of the revenue abroad start, and their width (percent of the line).
constexpr double ColunaReceita = 36;
constexpr double ColunaDespesas = 52;
constexpr double ColunaResultado = 68;
constexpr double ColunaDolar = 84;
// Each start is the one before plus this width: 36, 52, 68 and 84. The last column ends at 84 + 16
// = 100, the full line, so widening one column means moving the rest.
constexpr double LarguraValorExterior = 16;

// Column heads in a smaller bold type, each at its column's place.
Linha Cabecas(std::initializer_list<std::tuple<std::string, double, double>> colunas)
{
    std::vector<Celula> celulas;
    for (const auto &[cabeca, em, largura] : colunas) {
        const Celula celula = Celula::Rotulo(cabeca).Negrito().Tamanho(7).Em(em);
        // A width of 0 marks a head that runs to the end of the line, as the last head in a table
        // does.
        celulas.push_back(largura > 0 ? celula.Largura(largura) : celula.AteOFim());
    }
    return Linha(std::move(celulas));
}

// The totals of a list's footer, in their order.
std::vector<const LinhaDeValor *> Totais(const TabelaDeValores &rodape)
{
    // The result holds pointers rather than copies, so the callers keep the table in a local
    // variable for as long as they use them.
    std::vector<const LinhaDeValor *> totais;
    for (const LinhaDeValor *linha : QuadroDeValores::NoRelatorio(rodape))
        if (linha->tipo == LinhaDeValor::Tipo::Total)
            totais.push_back(linha);
    return totais;
}

// A total's caption in bold, and its value read when the footer prints.
Celula RotuloDoTotal(const LinhaDeValor &total)
{
    return Celula::Rotulo(total.rotulo).Negrito();
}

Celula ValorDoTotal(const LinhaDeValor &total)
{
    // The value's source is copied into the function, because the function runs when the footer
    // prints, after the section's method has returned and its table is gone.
    return Celula::Valor([valor = total.valor] { return QuadroDeValores::Ler(valor); });
}

Secao ComSubstituta(Secao secao, const std::string &nomeSem, const std::string &titulo, const char *texto)
{
    // Attaches the box that stands in for the list when it has nothing to show. The box takes its
    // own section name, title and text, which may differ from those of the list.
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
    const TabelaDaLista<IdentificacaoAR> tabela = TabelasDaAtividadeRural::Imoveis(m_fachada, id, exterior);
    const auto cabeca = [&tabela](const char *campo) {
        return GradeDaLista::Cabeca(tabela.colunas, campo);
    };
    Lista lista("jitpIdentificacaoAR", GradeDaLista::Fonte(tabela.itens(), tabela.colunas));
    // The location prints on a second line of each record, directly under the name and in the same
    // strip from 38 to 74; both wrap inside it. Some figures are set off from their heads: the
    // share is right-aligned up to 19, which leaves a gap before the next column at 22.
    lista
        .Cabecalho({Linha::Titulo(tabela.titulo),
                    Cabecas({{cabeca("Codigo"), 0, 8},
                             {cabeca("Participacao"), 8, 14},
                             {cabeca("CondicaoExploracao"), 22, 15},
                             {cabeca("Nome"), 38, 36},
                             {cabeca("Area"), 75, 8},
                             {cabeca("NumeroDVN"), 84, 0}})
                        .ReguaAbaixo()})
        .Detalhe(
            {Linha {Celula::Campo("Codigo").Largura(8), Celula::Campo("Participacao").Largura(11).Direita(),
                    Celula::Campo("CondicaoExploracao").Em(22).Largura(15),
                    Celula::Campo("Nome").Em(38).Largura(36).Quebrando(),
                    Celula::Campo("Area").Em(72).Largura(10).Direita(),
                    Celula::Campo("NumeroDVN").Em(84).AteOFim()},
             Linha {Celula::Campo("Localizacao").Em(38).Largura(36).Quebrando()}});
    // No replacement box is needed here, since Montar does not build the report without at least
    // one property.
    Secao secao("srIdentificacaoAR");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::ReceitasDespesas(const IdDeclaracao &id)
{
    auto meses = m_fachada.Lista<CadastroReceitasDespesasAR>(id).Recuperar();
    const TabelaDaLista<MesDaAtividadeRural> tabela
        = TabelasDaAtividadeRural::ReceitasDespesas(m_fachada, id);
    const auto cabeca = [&tabela](const char *campo) {
        return GradeDaLista::Cabeca(tabela.colunas, campo);
    };
    // Every month of the year, those the sheet does not hold with empty values.
    auto fonte = GradeDaLista::Fonte(
        static_cast<int>(MesesPorExtenso.size()),
        [meses](int registro) {
            // Records count from 0 and months from 1, so record 0 looks up month 1 and record 11
            // month 12. The sheet is captured by value, which frees the source from this method's
            // local variable.
            return MesDaAtividadeRural {registro + 1, meses->BuscarPorMes(registro + 1)};
        },
        tabela.colunas);
    // The revenue's total and, beside it, the expenses'.
    const std::vector<const LinhaDeValor *> totais = Totais(tabela.rodape);
    Lista lista("jitpReceitasDespesas", fonte);
    // The totals are taken by position, revenue first and expenses second, and must follow the
    // order of the table's footer. If the footer had fewer than two totals, at() would raise an
    // error instead of reading past the end. Each total keeps its column's place: revenue ends at
    // 60 and expenses at the right margin.
    lista
        .Cabecalho({Linha::Titulo(tabela.titulo, "(Valores em Reais)"),
                    Cabecas({{cabeca("Mes"), 0, 30}, {cabeca("Receita"), 30, 35}, {cabeca("Despesa"), 65, 0}})
                        .ReguaAbaixo()})
        .Detalhe({Linha {Celula::Campo("Mes").Largura(30), Celula::Campo("Receita").Largura(30).Direita(),
                         Celula::Campo("Despesa").Em(65).AteOFim().Direita()}})
        .Rodape({Linha {RotuloDoTotal(*totais.at(0)).Largura(30),
                        ValorDoTotal(*totais.at(0)).Largura(30).Direita(),
                        ValorDoTotal(*totais.at(1)).Em(65).AteOFim().Direita()}
                     .ReguaAcima()});
    Secao secao("srReceitasDespesas");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::ReceitasDespesasExterior(const IdDeclaracao &id)
{
    const TabelaDaLista<ReceitaDespesaExteriorAR> tabela
        = TabelasDaAtividadeRural::ReceitasDespesasExterior(m_fachada, id);
    // The vector returned by Totais is gone after this line, but the reference stays good: it
    // refers to the line the pointer leads to, not to an element of the vector.
    const LinhaDeValor &total = *Totais(tabela.rodape).at(0);
    auto fonte = GradeDaLista::Fonte(tabela.itens(), tabela.colunas);
    // Four amount columns of equal width after the country; the heads in the smaller type of the
    // report's other tables, so that the longest ("CUSTEIO/INVESTIM.") stays within its column.
    const auto cabeca = [&tabela](const char *campo, std::size_t linha, double em) {
        // The second argument chooses one line of a head that is split over several, counted from
        // 0. Position and width are applied here so that the same column lands in the same place
        // on all three head lines.
        return Celula::Rotulo(GradeDaLista::Cabeca(tabela.colunas, campo, linha))
            .Negrito()
            .Tamanho(7)
            .Em(em)
            .Largura(LarguraValorExterior)
            .Direita();
    };
    const auto rotulo = [&tabela](const char *campo, std::size_t linha) {
        return Celula::Rotulo(GradeDaLista::Cabeca(tabela.colunas, campo, linha)).Negrito().Tamanho(7);
    };
    Lista lista("jitpReceitasDespesasExterior", fonte);
    // Heads take up to three lines: only gross revenue and expenses use the third, and the
    // country's name appears on the second. The name starts at 9 and gets 36 - 9 = 27, so a long
    // one wraps before it reaches the amounts. The footer prints a single total, under the dollar
    // column.
    lista
        .Cabecalho(
            {Linha::Titulo(tabela.titulo, "(Valores em Reais)"),
             Linha {rotulo("CodPais", 0).Largura(8), cabeca("ReceitaBruta", 0, ColunaReceita),
                    cabeca("Despesas", 0, ColunaDespesas), cabeca("ResultadoIOriginal", 0, ColunaResultado),
                    cabeca("ResultadoIDolar", 0, ColunaDolar)},
             Linha {rotulo("CodPais", 1).Largura(8), rotulo("NomePais", 1).Em(9).Largura(ColunaReceita - 9),
                    cabeca("ReceitaBruta", 1, ColunaReceita), cabeca("Despesas", 1, ColunaDespesas),
                    cabeca("ResultadoIOriginal", 1, ColunaResultado),
                    cabeca("ResultadoIDolar", 1, ColunaDolar)},
             Linha {cabeca("ReceitaBruta", 2, ColunaReceita), cabeca("Despesas", 2, ColunaDespesas)}
                 .ReguaAbaixo()})
        .Detalhe({Linha {
            Celula::Campo("CodPais").Largura(8),
            Celula::Campo("NomePais").Em(9).Largura(ColunaReceita - 9).Quebrando(),
            Celula::Campo("ReceitaBruta").Em(ColunaReceita).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("Despesas").Em(ColunaDespesas).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("ResultadoIOriginal").Em(ColunaResultado).Largura(LarguraValorExterior).Direita(),
            Celula::Campo("ResultadoIDolar").Em(ColunaDolar).AteOFim().Direita()}})
        .Rodape(
            {Linha {RotuloDoTotal(total).Largura(30), ValorDoTotal(total).Em(ColunaDolar).AteOFim().Direita()}
                 .ReguaAcima()});
    Secao secao("srReceitasDespesasExterior");
    secao.ComLista(std::move(lista));
    return ComSubstituta(std::move(secao), "srReceitasdespesasExteriorSem", tabela.titulo, "Sem Informações");
}

Secao TfrImpressaoAtividadeRural::Apuracao(const IdDeclaracao &id, bool exterior)
{
    // Each value is read when the box is described; a result the facade could not give prints empty
    // values.
    const TabelaDeValores tabela = TabelasDeValores::ResultadoRural(
        m_fachada.Cadastro<CadastroResultadoAR>().Recuperar(id, exterior), m_fachada, id, exterior);
    // Kept in a variable of its own because the insertion below takes the beginning and the end of
    // its lines in two separate calls, and both must refer to the same box.
    const QuadroDeValores quadro = QuadroDeValores().Acrescentar(tabela);
    // The title lines come first and the value lines are appended to them, so the section is one
    // plain band without a list.
    Banda linhas = QuadroDeValores::Titulo(tabela);
    linhas.insert(linhas.end(), quadro.Linhas().begin(), quadro.Linhas().end());
    Secao secao("srApuracao");
    secao.Linhas(std::move(linhas));
    return secao;
}

Secao TfrImpressaoAtividadeRural::Rebanho(const IdDeclaracao &id, bool exterior)
{
    auto rebanhos = m_fachada.Lista<CadastroRebanhoAR>(id, exterior).Recuperar();
    const TabelaDaLista<EspecieDoRebanho> tabela = TabelasDaAtividadeRural::Rebanho(exterior);
    // Every species, those the sheet does not hold with empty values.
    auto fonte = GradeDaLista::Fonte(
        static_cast<int>(EspeciesDoRebanho.size()),
        [rebanhos](int registro) {
            // Species codes start at 1 while records start at 0, hence the shift. The number of
            // rows comes from the table of species and not from the declaration, so this list
            // needs no box for the empty case.
            return EspecieDoRebanho {registro + 1, rebanhos->BuscarPorCodigo(registro + 1)};
        },
        tabela.colunas);
    constexpr double LarguraEspecie = 22;
    constexpr double LarguraValor = 13;
    // Only the first head line has a cell for the species. The second can begin directly with the
    // quantities, because each of those carries its own position.
    std::vector<Celula> primeira {
        Celula::Rotulo(GradeDaLista::Cabeca(tabela.colunas, "Especie")).Negrito().Largura(LarguraEspecie)};
    std::vector<Celula> segunda;
    std::vector<Celula> detalhe {Celula::Campo("Especie").Largura(LarguraEspecie)};
    // The six quantities side by side, in the table's order, each head on two lines.
    int i = 0;
    for (const ColunaDaLista<EspecieDoRebanho> &coluna : tabela.colunas) {
        // The species column is already placed at the left, and columns marked as not for the
        // report are passed over. Both are skipped before the counter advances, so they leave no
        // gap between the quantities.
        if (coluna.noRelatorio == ColunaDaLista<EspecieDoRebanho>::NoRelatorio::Nada
            || coluna.campo == "Especie")
            continue;
        // The quantities start at 22, 35, 48, 61, 74 and 87, and the sixth ends at 22 + 6 × 13 =
        // 100. One more column would begin at the edge of the line, so adding one requires smaller
        // widths.
        const double em = LarguraEspecie + i++ * LarguraValor;
        const auto cabeca = [em, LarguraValor, &coluna](std::size_t linha) {
            return Celula::Rotulo(LinhaDeValor::Linhas(coluna.cabeca).at(linha))
                .Negrito()
                .Em(em)
                .Largura(LarguraValor)
                .Direita();
        };
        primeira.push_back(cabeca(0));
        segunda.push_back(cabeca(1));
        detalhe.push_back(Celula::Campo(coluna.campo).Em(em).Largura(LarguraValor).Direita());
    }
    Lista lista("jitpRebanho", fonte);
    lista
        .Cabecalho({Linha::Titulo(tabela.titulo), Linha(std::move(primeira)),
                    Linha(std::move(segunda)).ReguaAbaixo()})
        .Detalhe({Linha(std::move(detalhe))});
    Secao secao("srRebanho");
    secao.ComLista(std::move(lista));
    return secao;
}

Secao TfrImpressaoAtividadeRural::Bens(const IdDeclaracao &id, bool exterior)
{
    const TabelaDaLista<BemAR> tabela = TabelasDaAtividadeRural::Bens(m_fachada, id, exterior);
    const auto cabeca = [&tabela](const char *campo) {
        return Celula::Rotulo(GradeDaLista::Cabeca(tabela.colunas, campo)).Negrito();
    };
    auto fonte = GradeDaLista::Fonte(tabela.itens(), tabela.colunas);
    // The description takes 10 to 80 and wraps there, leaving a small gap before the amounts that
    // start at 82.
    Banda detalhe {Linha {Celula::Campo("Codigo").Largura(10),
                          Celula::Campo("Discriminacao").Em(10).Largura(70).Quebrando(),
                          Celula::Campo("Valor").Em(82).AteOFim().Direita()}};
    // Assets abroad get a second line with the country's code and name, set under the description
    // and ending with it at 80. Assets inside the country stay on one line, and the heads are the
    // same for both.
    if (exterior)
        detalhe.push_back(
            Linha {Celula::Campo("CodPais").Em(10).Largura(8), Celula::Campo("NomePais").Em(18).Largura(62)});
    Lista lista("jitpBensAR", fonte);
    lista
        .Cabecalho({Linha::Titulo(tabela.titulo, "(Valores em Reais)"),
                    Linha {cabeca("Codigo").Largura(10), cabeca("Discriminacao").Em(10).Largura(70),
                           cabeca("Valor").Em(82).AteOFim().Direita()}
                        .ReguaAbaixo()})
        .Detalhe(std::move(detalhe));
    Secao secao("srBensAR");
    secao.ComLista(std::move(lista));
    return ComSubstituta(std::move(secao), "srBensARSem", tabela.titulo, "Sem informações");
}

Secao TfrImpressaoAtividadeRural::Dividas(const IdDeclaracao &id, bool exterior)
{
    const TabelaDaLista<DividaAR> tabela = TabelasDaAtividadeRural::Dividas(m_fachada, id, exterior);
    const auto rotulo = [&tabela](const char *campo, std::size_t linha) {
        return Celula::Rotulo(GradeDaLista::Cabeca(tabela.colunas, campo, linha)).Negrito();
    };
    // Serves the second head line only, which is why the line number 1 is fixed here. The first
    // line is laid out separately, as one of its heads spans two columns.
    const auto cabeca = [&rotulo](const char *campo, double em, double largura) {
        return rotulo(campo, 1).Em(em).Largura(largura).Direita();
    };
    auto fonte = GradeDaLista::Fonte(tabela.itens(), tabela.colunas);
    Lista lista("jitpDividasAR", fonte);
    lista
        .Cabecalho({Linha::Titulo(tabela.titulo, "(Valores em Reais)"),
                    // "CONTRAÍDAS" centred over its two columns; "EFETIVAMENTE PAGAS" on two lines
                    // over the last one, which is too narrow for it on one.
                    Linha {rotulo("Discriminacao", 0).Largura(55),
                           rotulo("AteAnobaseAnterior", 0).Em(55).Largura(30).Centro(),
                           rotulo("PagasAnoBase", 0).Em(85).AteOFim().Direita().Quebrando()},
                    Linha {cabeca("AteAnobaseAnterior", 55, 15), cabeca("NoAnoBase", 70, 15),
                           cabeca("PagasAnoBase", 85, 15)}
                        .ReguaAbaixo()})
        .Detalhe({Linha {Celula::Campo("Discriminacao").Largura(54).Quebrando(),
                         Celula::Campo("AteAnobaseAnterior").Em(55).Largura(15).Direita(),
                         Celula::Campo("NoAnoBase").Em(70).Largura(15).Direita(),
                         Celula::Campo("PagasAnoBase").Em(85).AteOFim().Direita()}});
    Secao secao("srDividasAR");
    secao.ComLista(std::move(lista));
    // The box for no debts spells its title without the accent.
    return ComSubstituta(std::move(secao), "srDividasARSem", "DIVIDAS VINCULADAS À ATIVIDADE RURAL",
                         "Sem informações");
}

std::optional<Relatorio> TfrImpressaoAtividadeRural::Montar(const IdDeclaracao &id, bool exterior)
{
    // Without a property there is no report, even if other rural data exist. The empty result
    // makes Imprimir return false and GravarPdf return 0.
    if (TabelasDaAtividadeRural::Imoveis(m_fachada, id, exterior).itens()->Quantidade() < 1)
        return std::nullopt;
    Relatorio relatorio
        = NovoRelatorio(id, NomeDoDocumento::AtividadeRural, TabelasDaAtividadeRural::Local(exterior));
    relatorio.Adicionar(Identificacao(id, exterior));
    // Only this step switches to a different method: inside the country the rows are months,
    // abroad they are countries. The other sections take the flag and choose their data by it.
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
    // Each output builds its own report, so printing and then saving reads the declaration's data
    // twice.
    return Enviar(Montar(id, exterior), visualizacao);
}

int TfrImpressaoAtividadeRural::GravarPdf(const IdDeclaracao &id, bool exterior, const std::string &caminho,
                                          const GravacaoSegura &disco)
{
    // The paper chosen beforehand with DefinirPapel applies here as it does to printing, because
    // both go through Montar.
    return Gravar(Montar(id, exterior), caminho, disco);
}

} // namespace zirk
