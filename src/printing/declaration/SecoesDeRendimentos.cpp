/*
 * Builds the income sections: a monthly table with its yearly totals, a list of dependants' CPFs,
 * a list of profits and dividends, and boxes of exempt and exclusively taxed incomes. The monthly
 * rows are read through lambdas that keep a raw pointer to the model's collection, so that
 * collection must stay alive and unchanged while the list is in use. The totals and the boxes are
 * instead turned into text when the section is described. LucrosEDividendos is public because it
 * also serves sections outside this class, with or without a filter by beneficiary.
 */
#include "printing/declaration/SecoesDeRendimentos.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "printing/common/NomesImpressos.h"
#include "printing/common/TabelasDasListas.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/ItensDaLista.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/kit/CamposPorNome.h"
#include "printing/kit/Colunas.h"

#include <array>
#include <memory>

namespace zirk {

using namespace relatorio;

namespace {

// The monthly table: the month, then seven money columns of the same width.
constexpr double LarguraDoMes = 9;
// The widths fill the line exactly: 9 + 7 * 13 = 100. Widening one column means narrowing another.
constexpr double LarguraDaColuna = 13;

// Places a cell in money column 0 to 6, aligned right. Column 0 starts at 9, column 3 at 9 + 3 *
// 13 = 48 and column 6 at 87. That last one runs to the end of the line instead of taking a fixed
// width, so the 6 here depends on there being seven columns.
Celula NaColuna(int coluna, Celula celula)
{
    celula = celula.Em(LarguraDoMes + coluna * LarguraDaColuna).Direita();
    return coluna == 6 ? celula.AteOFim() : celula.Largura(LarguraDaColuna);
}

// A month's value may take eleven digits before its cents, and the year's total thirteen: the
// largest ones are set smaller, inside their column, never over the next one.
Celula ValorNaColuna(int coluna, Celula celula)
{
    return NaColuna(coluna, celula.Reduzindo());
}

// Heads and values both go through NaColuna, which keeps them aligned, but heads are not shrunk to
// fit.
Celula Cabeca(int coluna, const char *texto)
{
    return NaColuna(coluna, Celula::Rotulo(texto).Negrito());
}

// A section's title with the money note at its right.
Linha TituloComValores(const std::string &titulo)
{
    return Linha::Titulo(titulo, QuadroDeValores::ValoresEmReais);
}

// The title and the heads of the monthly table, some of them on two or three lines.
Banda CabecalhoMensal(bool dependentes)
{
    const TabelaMensal tabela = TabelasDasListas::Mensal(dependentes);
    Banda cabecalho {TituloComValores(tabela.titulo)};
    const auto &colunas = tabela.colunas;
    // Makes one line of cells for each of the three possible lines of a head.
    for (std::size_t linha = 0; linha < 3; ++linha) {
        std::vector<Celula> cabecas;
        // Tests the first character of the text, so a column must give three non-null strings,
        // with an empty one where it has nothing to show. An empty one gets no cell, and the other
        // heads keep their places because each position comes from the column index.
        for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna)
            if (*colunas[coluna].cabeca[linha])
                cabecas.push_back(Cabeca(int(coluna), colunas[coluna].cabeca[linha]));
        cabecalho.push_back(Linha(std::move(cabecas)));
    }
    // The last line added is the third line of heads, so the rule falls between the heads and the
    // first month.
    cabecalho.back() = cabecalho.back().ReguaAbaixo();
    return cabecalho;
}

} // namespace

SecoesDeRendimentos::SecoesDeRendimentos(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
{
}

Lista SecoesDeRendimentos::Meses(bool dependentes) const
{
    // A null collection gives a table of no rows, though its heads and totals are still set. The
    // field lambdas use the pointer without testing it, which relies on their being called just
    // for rows within the count.
    ColecaoRendimentosPF *colecao
        = m_fachada.Lista<CadastroRendimentosPFExterior>(m_id, dependentes).Recuperar();
    auto fonte = std::make_shared<CamposPorNome>(
        [colecao] { return colecao ? int(colecao->GetLista().size()) : 0; });
    fonte->Campo("Mes", [](int registro) { return MesAbreviado(registro); });
    // Binding the reference to the member keeps a returned temporary alive until the method ends.
    // The lambdas below outlive it, so they copy coluna.valor rather than refer to coluna.
    const auto &colunas = TabelasDasListas::Mensal(dependentes).colunas;
    for (const ColunaMensal &coluna : colunas) {
        fonte->Campo(coluna.campo, [colecao, valor = coluna.valor](int registro) -> std::string {
            // Rows count from 0 and months from 1: row 0 looks up month 1 and row 11 month 12. A
            // month that is not found prints blank cells rather than zeros.
            const RendimentoPFExterior *mes = colecao->BuscarPorMes(registro + 1);
            return mes ? Formatador::FormatarValor((mes->*valor)()) : "";
        });
    }

    // The detail cells ask the source for fields by name, so they use the same "Mes" and
    // coluna.campo registered above.
    std::vector<Celula> linha {Celula::Campo("Mes").Largura(LarguraDoMes)};
    for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna)
        linha.push_back(ValorNaColuna(int(coluna), Celula::Campo(colunas[coluna].campo)));

    Lista lista(dependentes ? "jitpRendFisicaDep" : "jitpRendFisica", fonte);
    lista.Cabecalho(CabecalhoMensal(dependentes))
        .Detalhe({Linha(std::move(linha))})
        .Rodape(TotaisMensais(dependentes));
    return lista;
}

Banda SecoesDeRendimentos::TotaisMensais(bool dependentes) const
{
    // The totals are not summed from the printed rows. Each column holds a pointer to a method of
    // the registry, called here with the declaration and the dependentes flag, so a column's rows
    // and its total come from two separate calculations.
    const TabelaMensal tabela = TabelasDasListas::Mensal(dependentes);
    std::vector<Celula> totais {Celula::Rotulo(tabela.total).Negrito().Largura(LarguraDoMes)};
    const auto &colunas = tabela.colunas;
    for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna)
        totais.push_back(ValorNaColuna(
            int(coluna),
            Celula::Rotulo(Formatador::FormatarValor((m_fachada.Cadastro<CadastroRendimentosPFExterior>()
                                                      .*colunas[coluna].total)(m_id, dependentes)))));
    return {Linha(std::move(totais)).ReguaAcima()};
}

Lista SecoesDeRendimentos::CPFDosDependentes() const
{
    // Reads the dependants' collection in all cases, which is why RendFisica adds this list just
    // for them.
    ColecaoRendimentosPF *colecao = m_fachada.Lista<CadastroRendimentosPFExterior>(m_id, true).Recuperar();
    auto fonte = std::make_shared<CamposPorNome>(
        [colecao] { return colecao ? int(colecao->GetCPFDependentes().size()) : 0; });
    fonte->Campo("Cpf", [colecao](int registro) {
        return Formatador::FormatarNI(colecao->GetCPFDependentes()[std::size_t(registro)]);
    });
    Lista lista("jitpDepRendFisicaDep", fonte);
    lista.Cabecalho({Linha {Celula::Rotulo("CPF dos dependentes").Negrito()}})
        .Detalhe({Linha {Celula::Campo("Cpf").Em(2)}})
        .SemRepetirCabecalho();
    // Without any CPF there is nothing to head.
    lista.Mostrar(fonte->Quantidade() > 0);
    return lista;
}

Secao SecoesDeRendimentos::RendFisica(bool dependentes) const
{
    Secao secao(dependentes ? "srRendFisicaDep" : "srRendFisica");
    secao.ComLista(Meses(dependentes));
    if (dependentes)
        secao.ComLista(CPFDosDependentes());
    // The twelve months and their totals read as one table: never parted by a page break.
    secao.MantidaJunta();
    return secao;
}

std::vector<RendLucrosDividendos *>
SecoesDeRendimentos::FiltrarLucrosDividendos(const IIteradorItens<RendLucrosDividendos> *itens,
                                             const std::string &tipo)
{
    // The result holds the same pointers as the list and owns none of them, so the items must
    // outlive it.
    std::vector<RendLucrosDividendos *> filtrados;
    for (RendLucrosDividendos *item : ItensDaLista<RendLucrosDividendos>::De(itens))
        if (item->GetTipo() == tipo)
            filtrados.push_back(item);
    return filtrados;
}

Lista SecoesDeRendimentos::LucrosEDividendos(const std::string &nome, std::optional<std::string> tipo) const
{
    const TabelaDaLista<RendLucrosDividendos> tabela = TabelasDasListas::LucrosEDividendos(m_fachada, m_id);
    // Held in a variable because its raw pointer is walked below; the iterator has to live until
    // the items have been gathered.
    auto todos = tabela.itens();
    // Without a tipo all items pass. With "Titular", items of types Titular, Dependente, Titular
    // leave the first and the third. Either way the count below is that of the items kept, so a
    // filter that matches nothing hides the list.
    auto itens = std::make_shared<ItensDaLista<RendLucrosDividendos>>(
        tipo ? FiltrarLucrosDividendos(todos.get(), *tipo)
             : ItensDaLista<RendLucrosDividendos>::De(todos.get()));
    auto fonte = GradeDaLista::Fonte(itens, tabela.colunas);
    const Colunas colunas = GradeDaLista::Grade(tabela.colunas);
    Lista lista(nome, fonte);
    lista.Cabecalho({colunas.Cabecas()}).Detalhe({colunas.Campos()});
    // An empty list prints nothing, not even its heads.
    lista.Mostrar(fonte->Quantidade() > 0);
    return lista;
}

Secao SecoesDeRendimentos::Isentos() const
{
    // The table is cut in two at the place of its list, so the profits and dividends can print
    // between the boxes.
    const auto [antes, depois] = TabelasDeValores::AntesEDepoisDaLista(TabelasDeValores::Isentos(
        m_fachada.Registro<CadastroRendIsentosNaoTributaveis>(m_id).Recuperar(), m_fachada, m_id));
    Banda inicio = QuadroDeValores::Titulo(antes);
    const Banda primeiros = QuadroDeValores().Acrescentar(antes).Linhas();
    inicio.insert(inicio.end(), primeiros.begin(), primeiros.end());
    // Parts print in the order they are added here. Just the first box has the title, so the whole
    // reads as one table and is kept on one page.
    return Secao("srIsentos")
        .Linhas(std::move(inicio))
        .ComLista(LucrosEDividendos("jitpIsentosLucro", std::nullopt))
        .Linhas(QuadroDeValores().Acrescentar(depois).Linhas())
        .MantidaJunta();
}

Secao SecoesDeRendimentos::Exclusiva() const
{
    // This table is printed as a single box, with no cut for a list.
    const TabelaDeValores tabela = TabelasDeValores::Exclusivos(
        m_fachada.Registro<CadastroRendTribExclusiva>(m_id).Recuperar(), m_fachada, m_id);
    Banda linhas = QuadroDeValores::Titulo(tabela);
    const Banda quadro = QuadroDeValores().Acrescentar(tabela).Linhas();
    linhas.insert(linhas.end(), quadro.begin(), quadro.end());
    return Secao("srExclusiva").Linhas(std::move(linhas)).MantidaJunta();
}

} // namespace zirk
