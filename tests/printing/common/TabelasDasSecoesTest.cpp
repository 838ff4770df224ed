/*
 * Checks how one table of labelled lines, or one list of column descriptions, turns into printed
 * lines. The same table goes to the report and to the text mode, and flags on its lines make the
 * two outputs differ. TextosDaBanda flattens a report band into one string, with a bar after each
 * cell and a newline after each line, so an expected string shows order and grouping at once.
 */
#include "common/printing/TextosDaBanda.h"
#include "printing/common/ColunaDaLista.h"
#include "printing/common/LinhaDeValor.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/TextoDaTabela.h"

#include <gtest/gtest.h>

#include <string>

namespace zirk {
namespace {

using L = LinhaDeValor;

// The lambda keeps its own copy of the number, so the line can still give its value after this
// call returns.
L Valor(std::string rotulo, double valor, unsigned diferencas = L::Nenhuma)
{
    return {L::Tipo::Valor, std::move(rotulo), {}, [valor] { return valor; }, {}, diferencas};
}

L Cabeca(std::string rotulo, unsigned diferencas = L::Nenhuma)
{
    return {L::Tipo::Cabeca, std::move(rotulo), {}, {}, {}, diferencas};
}

TEST(TabelasDasSecoesTest, ValorAoLadoDivideALinhaDoRelatorioEmDoisPares)
{
    const TabelaDeValores tabela {Valor("Primeiro", 1), Valor("Segundo", 2, L::AoLadoNoRelatorio),
                                  Valor("Terceiro", 3), Valor("Só no texto", 4, L::SoNoTexto)};
    // Segundo joins the line of Primeiro, Terceiro starts the next one and SoNoTexto keeps the
    // fourth out, so four entries give two lines.
    const relatorio::Banda linhas = QuadroDeValores::EmPares(tabela);
    EXPECT_EQ(teste::TextosDaBanda(linhas), "Primeiro: |1,00|Segundo: |2,00|\nTerceiro: |3,00|\n");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_LT(linhas[1].Celulas().back().GetLargura(), 0) << "a pair alone runs its value to the margin";
}

// The report moves a heading above the line it follows in the text mode; the text mode's rule is
// its own.
TEST(TabelasDasSecoesTest, CadaImpressaoSegueASuaOrdemEAsSuasReguas)
{
    const TabelaDeValores tabela {
        Cabeca("GRUPO"),
        Valor("Antes", 1),
        {L::Tipo::Regua, {}, {}, {}, {}, L::SoNoTexto},
        Cabeca("OUTRO", L::AntesNoRelatorio),
        Valor("Depois", 2),
    };
    // OUTRO moves above Antes, the value before it; the rule between them is SoNoTexto and leaves
    // no line here.
    EXPECT_EQ(teste::TextosDaBanda(QuadroDeValores().Acrescentar(tabela).Linhas()),
              "GRUPO|\nOUTRO|\nAntes|1,00|\nDepois|2,00|\n");

    const std::string texto = teste::TextoDaTabela(tabela, 20);
    // The labels fill 20 columns after the indent: Antes gets 15 blanks and Depois 14, so the
    // values line up.
    const std::string esperado = "   GRUPO\r\n   Antes               1,00\r\n   "
        + std::string(ImpTexto::LarguraTexto, '_') + "\r\n   OUTRO\r\n   Depois              2,00\r\n";
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
}

struct Registro
{
    std::string a, b, c, d;
};

// A card whose columns share lines in an order of the report's own; a column without a head sets its
// value beside the one before it.
TEST(TabelasDasSecoesTest, FichaPoeAsColunasNasSuasLinhas)
{
    using C = ColunaDaLista<Registro>;
    constexpr auto Ficha = C::NoRelatorio::Ficha;
    const ColunasDaLista<Registro> colunas {
        {.cabeca = "A: ",
         .noRelatorio = Ficha,
         .linhaNaFicha = 2,
         .valor =
             [](const Registro &r) {
                 return r.a;
             }},
        {.cabeca = "B: ",
         .noRelatorio = Ficha,
         .linhaNaFicha = 1,
         .larguraNaFicha = 20,
         .valor =
             [](const Registro &r) {
                 return r.b;
             }},
        {.noRelatorio = Ficha,
         .linhaNaFicha = 1,
         .moldura = true,
         .valor =
             [](const Registro &r) {
                 return r.c;
             }},
        {.cabeca = "D: ",
         .noRelatorio = C::NoRelatorio::Nada,
         .valor =
             [](const Registro &r) {
                 return r.d;
             }},
    };
    const Registro registro {"a", "b", "c", "d"};
    const relatorio::Banda linhas = GradeDaLista::Ficha(colunas, &registro);
    EXPECT_EQ(teste::TextosDaBanda(linhas), "B: |b|c|\nA: |a|\n");
    ASSERT_EQ(linhas.size(), 2u);
    const auto &primeira = linhas[0].Celulas();
    EXPECT_TRUE(primeira[0].GetNegrito());
    EXPECT_DOUBLE_EQ(primeira[1].GetLargura(), 20);
    EXPECT_LT(primeira[2].GetLargura(), 0) << "the line's last value runs to the margin";
    EXPECT_TRUE(primeira[2].GetMoldura());
    // The record type is named because nullptr gives nothing to deduce it from. Each value keeps
    // an empty cell, so the first line still has three.
    EXPECT_EQ(teste::TextosDaBanda(GradeDaLista::Ficha<Registro>(colunas, nullptr)), "B: |||\nA: ||\n")
        << "a record the facade could not give shows its heads alone";
}

} // namespace
} // namespace zirk
