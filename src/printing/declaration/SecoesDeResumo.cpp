/*
 * Builds the sections of computed results. For the summaries and the transports, a record is
 * created for the declaration, ControladorResumos fills it, and TabelasDeValores turns it into a
 * table of lines. Most sections print that table as one box through NoQuadro, while the complete
 * summary splits it into two columns of Entrada set side by side. The bank block goes through
 * EntradasBancarias in both layouts, so its lines are chosen in one place. The calculation has to
 * run before the table is made.
 */
#include "printing/declaration/SecoesDeResumo.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/RendImpostoPago.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/declaration/SecoesDeListas.h"
#include "printing/declaration/SecoesDeRendimentos.h"

#include <algorithm>
#include <vector>

namespace zirk {

using namespace relatorio;

namespace {

// One line of a column of the complete summary: a block's heading (no value) or a caption and its
// value; totals and headings in bold. A caption run into its value is `sozinha`: a box sets it alone
// across its line.
struct Entrada
{
    std::string rotulo;
    std::string valor;
    bool negrito = false;
    bool sozinha = false;
};

using Coluna = std::vector<Entrada>;

Entrada Cabeca(const std::string &rotulo)
{
    // A heading is told apart by negrito with an empty value; a total is also bold but has one.
    return {rotulo, "", true};
}

// The cells of one column's line: the caption wraps inside its width; the value at its right edge.
void NaColuna(std::vector<Celula> &celulas, const Entrada &entrada, double inicio, double largura,
              bool ultima)
{
    // The value takes the last 15 of the column's width and the caption the rest. The left column
    // (0, 58) has its caption from 0 to 43 and its value from 43 to 58; the right one (61, 39) has
    // them from 61 to 85 and from 85 on.
    constexpr double LarguraDoValor = 15;
    Celula rotulo
        = Celula::Rotulo(entrada.rotulo).Tamanho(7).Quebrando().Em(inicio).Largura(largura - LarguraDoValor);
    Celula valor = Celula::Rotulo(entrada.valor).Em(inicio + largura - LarguraDoValor).Direita();
    // The last column runs to the end of the line, while the other stops at its own edge to leave
    // the gap before its neighbour.
    valor = ultima ? valor.AteOFim() : valor.Largura(LarguraDoValor);
    if (entrada.negrito) {
        rotulo = rotulo.Negrito();
        valor = valor.Negrito();
    }
    celulas.push_back(rotulo);
    celulas.push_back(valor);
}

// The two columns side by side; the right one starts beside the left one's line `inicioDireita`.
Banda LadoALado(const Coluna &esquerda, const Coluna &direita, std::size_t inicioDireita)
{
    Banda linhas;
    // Enough lines for whichever column reaches lower. With 20 entries on the left and 12 on the
    // right starting at 14, the right one ends at 26, so there are 26 lines.
    const std::size_t total = std::max(esquerda.size(), inicioDireita + direita.size());
    for (std::size_t i = 0; i < total; ++i) {
        std::vector<Celula> celulas;
        if (i < esquerda.size())
            NaColuna(celulas, esquerda[i], 0, 58, false);
        // The first test comes before the subtraction because the indexes are unsigned and would
        // wrap below zero.
        if (i >= inicioDireita && i - inicioDireita < direita.size())
            NaColuna(celulas, direita[i - inicioDireita], 61, 39, true);
        // Happens when the right column starts below the end of the left one. The empty cell keeps
        // the line in place, so the later ones stay level.
        if (celulas.empty())
            celulas.push_back(Celula::Rotulo(""));
        linhas.push_back(Linha(std::move(celulas)));
    }
    return linhas;
}

// The bank block from its table: its heading, the automatic debit when chosen with tax to pay, and
// the account. The report reads the captions, which the text mode's forms do not change.
Coluna EntradasBancarias(const InformacoesBancarias &banco, double aPagar)
{
    Coluna entradas;
    for (const LinhaDeValor &linha : TabelasDeValores::InformacoesBancarias(banco, aPagar, false)) {
        if (!linha.NoRelatorio())
            continue;
        // The heading is tested first, as it alone needs no texto. The other bank lines must have
        // one, since it is called without a test. A line marked EmLinhaNoRelatorio has caption and
        // text joined in rotulo, leaving valor empty.
        if (linha.tipo == LinhaDeValor::Tipo::Cabeca)
            entradas.push_back(Cabeca(linha.rotulo));
        else if (linha.Tem(LinhaDeValor::EmLinhaNoRelatorio))
            entradas.push_back({linha.rotulo + linha.texto(), "", false, true});
        else
            entradas.push_back({linha.rotulo, linha.texto()});
    }
    return entradas;
}

// One column of the complete summary's report (the right one or the left one) from its table.
Coluna NaColunaDoResumo(const TabelaDeValores &tabela, bool direita)
{
    Coluna coluna;
    for (const LinhaDeValor &linha : tabela) {
        // Comparing the flag with direita sends a reported line to exactly one side, so two calls,
        // with false and with true, cover the table without repeats.
        if (!linha.NoRelatorio() || linha.Tem(LinhaDeValor::NaDireita) != direita)
            continue;
        switch (linha.tipo) {
        case LinhaDeValor::Tipo::Cabeca:
            coluna.push_back(Cabeca(linha.rotulo));
            break;
        case LinhaDeValor::Tipo::Valor:
        case LinhaDeValor::Tipo::Total:
            // A line's own text takes precedence over its number, which is formatted just when
            // there is no text. The last member makes totals bold.
            coluna.push_back(
                {linha.rotulo,
                 linha.texto ? linha.texto() : QuadroDeValores::Ler(QuadroDeValores::ValorNoRelatorio(linha)),
                 linha.tipo == LinhaDeValor::Tipo::Total});
            break;
        case LinhaDeValor::Tipo::Branco:
            // An empty entry still takes a line, which keeps the blocks apart and counts towards
            // the position of those after it.
            coluna.push_back({});
            break;
        // The bank line stands for a whole block. Its valor() is the amount to pay, and the
        // block's lines all go into the column of the line that holds it, whatever their own side
        // flag.
        case LinhaDeValor::Tipo::Banco: {
            const Coluna banco = EntradasBancarias(*linha.banco, linha.valor());
            coluna.insert(coluna.end(), banco.begin(), banco.end());
            break;
        }
        // These kinds have no place in the two columns. Naming them, with no default, lets a
        // compiler warn when a new kind is added and not handled.
        case LinhaDeValor::Tipo::Lista:
        case LinhaDeValor::Tipo::Regua:
        case LinhaDeValor::Tipo::Tracejado:
        case LinhaDeValor::Tipo::Titulo:
            break;
        }
    }
    return coluna;
}

// A box of values from its table, the bank block in its place.
Banda NoQuadro(const TabelaDeValores &tabela)
{
    // The box cannot lay out the bank block from the table alone, so it is given a function that
    // turns that line into printed lines.
    QuadroDeValores quadro;
    quadro.Acrescentar(tabela, [](const LinhaDeValor &banco) {
        return SecoesDeResumo::InformacoesBancariasImpressas(*banco.banco, banco.valor());
    });
    return quadro.Linhas();
}

// The lines under the title of the table they come from.
Banda ComTitulo(const TabelaDeValores &tabela, const Banda &linhas)
{
    Banda banda = QuadroDeValores::Titulo(tabela);
    banda.insert(banda.end(), linhas.begin(), linhas.end());
    return banda;
}

} // namespace

SecoesDeResumo::SecoesDeResumo(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
{
}

Banda SecoesDeResumo::InformacoesBancariasImpressas(const InformacoesBancarias &banco, double aPagar)
{
    const Coluna entradas = EntradasBancarias(banco, aPagar);
    Banda linhas;
    // Bold is tested before sozinha, so headings take the full line. The remaining entries are a
    // small caption 18 wide, with the value after it.
    for (const Entrada &entrada : entradas) {
        if (entrada.negrito)
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).Negrito().AteOFim()});
        else if (entrada.sozinha)
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).AteOFim()});
        else
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).Tamanho(7).Largura(18),
                                    Celula::Rotulo(entrada.valor).AteOFim()});
    }
    return linhas;
}

Secao SecoesDeResumo::ResumoCompleta() const
{
    CalculosResumoCompleta r(m_id);
    // Fills r, and must come before the table is built from it. r also stays in scope until the
    // section is finished, because the values of the table's lines are read through functions
    // called later.
    m_fachada.Cadastro<ControladorResumos>().CalcularResumoCompleta(r);
    // The declaration is dereferenced without a test, so it must exist for this id.
    const TabelaDeValores tabela = TabelasDeValores::ResumoCompleta(
        r, *m_fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(m_id));
    const Coluna esquerda = NaColunaDoResumo(tabela, false);
    // The right column starts level with the tax heading of the left one, found by its exact
    // caption. Each left entry takes one line, so its index is also its line: as the sixth entry
    // it gives 5. If the caption changes in the table, the search ends at the size of the column
    // and the right one starts below the whole left one.
    const auto inicioDoImposto
        = std::size_t(std::find_if(esquerda.begin(), esquerda.end(),
                                   [](const Entrada &e) { return e.rotulo == "IMPOSTO DEVIDO"; })
                      - esquerda.begin());
    return Secao("srResumo")
        .Linhas(ComTitulo(tabela, LadoALado(esquerda, NaColunaDoResumo(tabela, true), inicioDoImposto)))
        .MantidaJunta();
}

Secao SecoesDeResumo::ResumoSimplificada() const
{
    CalculosResumoSimples r(m_id);
    // The same order as in the complete summary: calculate, then build the table. The declaration
    // must exist here too.
    m_fachada.Cadastro<ControladorResumos>().CalcularResumoSimples(r);
    const TabelaDeValores tabela = TabelasDeValores::ResumoSimplificada(
        r, *m_fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(m_id), m_fachada, m_id);
    return Secao("srResumoSimpl").Linhas(ComTitulo(tabela, NoQuadro(tabela))).MantidaJunta();
}

Secao SecoesDeResumo::RendImpostoPago(bool dependentes) const
{
    // Cuts the table at the place of its profits list, as the exempt incomes section does.
    const auto [antes, depois] = TabelasDeValores::AntesEDepoisDaLista(TabelasDeValores::DemaisRendimentos(
        m_fachada.Registro<CadastroRendImpostoPago>(m_id).Recuperar(), dependentes));
    const SecoesDeRendimentos rendimentos(m_fachada, m_id);
    // Compared exactly with the type of each item, so the spelling and the capitals must match the
    // model's.
    const char *tipo = dependentes ? "Dependente" : "Titular";
    // The title goes above the first box alone. When this beneficiary has no profits the list
    // hides itself, and the two boxes follow one another.
    return Secao(dependentes ? "srRendImpPagoSimplDep" : "srRendImpPagoSimplTit")
        .Linhas(ComTitulo(antes, NoQuadro(antes)))
        .ComLista(
            rendimentos.LucrosEDividendos(dependentes ? "jitpIsentosLucroDep" : "jitpIsentosLucroTit", tipo))
        .Linhas(NoQuadro(depois))
        .MantidaJunta();
}

Secao SecoesDeResumo::Transportes() const
{
    CalculosTransporte t(m_id);
    // Fills t, which the table below reads, so the two steps cannot be swapped.
    m_fachada.Cadastro<ControladorResumos>().CalcularTransporte(t);
    const TabelaDeValores tabela = TabelasDeValores::Transportes(t);
    return Secao("srTransportesSimpl").Linhas(ComTitulo(tabela, NoQuadro(tabela))).MantidaJunta();
}

} // namespace zirk
