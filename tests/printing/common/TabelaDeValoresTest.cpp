/*
 * Prints one table of values through both layouts, the report's band and the text mode, and
 * compares each with the lines written out here. Both tests start from the same table, so a
 * difference between their expected texts comes from a line's flags or from its second caption.
 */
#include "printing/common/LinhaDeValor.h"

#include "common/printing/TextosDaBanda.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/TextoDaTabela.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using L = LinhaDeValor;

// One table with a line of each difference the two layouts may have, printed by both.
TabelaDeValores TabelaComDiferencas()
{
    // The negative value carries the flag that makes the report print 0,00, while the text mode
    // still prints -150,50.
    return {
        {L::Tipo::Cabeca, "GRUPO"},
        {L::Tipo::Valor, "Resultado negativo", {}, [] { return -150.5; }, {}, L::ZeroNoRelatorio},
        {L::Tipo::Valor, "Só no relatório", {}, [] { return 1.0; }, {}, L::SoNoRelatorio},
        {L::Tipo::Valor, "Só no texto", {}, [] { return 2.0; }, {}, L::SoNoTexto},
        {L::Tipo::Valor, "Legenda numa linha", "Legenda em\nduas linhas",
         [] {
             return 3.0;
         }},
        {L::Tipo::Valor,
         "Quantidade",
         {},
         {},
         [] {
             return std::string("4");
         }},
        {L::Tipo::Branco, {}, {}, {}, {}, L::SoNoTexto},
        {L::Tipo::Total,
         "TOTAL",
         {},
         [] {
             return 1234.5;
         }},
    };
}

TEST(TabelaDeValoresTest, RelatorioSegueAsDiferencasDaTabela)
{
    EXPECT_EQ(teste::TextosDaBanda(QuadroDeValores().Acrescentar(TabelaComDiferencas()).Linhas()),
              "GRUPO|\n"
              "Resultado negativo|0,00|\n"
              "Só no relatório|1,00|\n"
              "Legenda numa linha|3,00|\n"
              "Quantidade|4|\n"
              "TOTAL|1.234,50|\n");
}

TEST(TabelaDeValoresTest, TextoSegueAsDiferencasDaTabela)
{
    // Pads the caption to 55 characters, so TOTAL gets 50 spaces before its value. The size counts
    // bytes and must not pass 55, hence captions are given here without accents, as the text mode
    // prints them.
    const auto linha = [](const std::string &rotulo, const std::string &valor) {
        return "   " + rotulo + std::string(55 - rotulo.size(), ' ') + valor + "\r\n";
    };
    const std::string texto = teste::TextoDaTabela(TabelaComDiferencas());
    // Of a caption in two lines, the first stands alone and the second carries the value.
    const std::string esperado = "   GRUPO\r\n" + linha("Resultado negativo", "-150,50")
        + linha("So no texto", "2,00") + "   Legenda em\r\n" + linha("duas linhas", "3,00")
        + linha("Quantidade", "4") + "    \r\n" + linha("TOTAL", "1.234,50");
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
}

} // namespace
} // namespace zirk
