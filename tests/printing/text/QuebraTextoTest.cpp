/*
 * Checks how text is wrapped at 74 columns, passing "|" as the line break so that each break shows
 * in the result. One parameterised test runs over a table that pairs an input with its whole
 * expected output, so blanks kept or dropped at a break count too. Inputs are built from repeated
 * pieces, which makes their length easy to work out.
 */
#include "printing/text/QuebraTexto.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zirk {
namespace {

std::string Repetir(const std::string &trecho, int vezes)
{
    std::string r;
    for (int i = 0; i < vezes; ++i)
        r += trecho;
    return r;
}

struct CasoQuebra
{
    // Becomes part of the GoogleTest name, so it must be unique and hold only letters and digits.
    const char *nome;
    std::string texto;
    std::string esperado; // lines separated by '|'
};

// Named in the test list, not dumped as bytes.
void PrintTo(const CasoQuebra &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class QuebraTextoCasos : public ::testing::TestWithParam<CasoQuebra>
{
};

TEST_P(QuebraTextoCasos, QuebraEm74Colunas)
{
    EXPECT_EQ(QuebraTexto::Quebrar(GetParam().texto, 74, "|"), GetParam().esperado);
}

// A70, one sign and "bbbb" make 75 characters, one past the width, which forces a decision at the
// sign.
const std::string A70 = std::string(70, 'a');
const std::string A72 = std::string(72, 'a');

// Widths count characters: 18 times "ção " plus "ãé" is 74 characters but 112 bytes in UTF-8, and
// stays whole. Of the five blanks after A72, two fill columns 73 and 74 and three are dropped.
// "palavra " takes 8 columns, so nine fit in 72 and 25 copies split 9, 9 and 7. The quoted passage
// would run from column 62 to 89, so the break falls before its opening quote, not at a blank
// inside.
INSTANTIATE_TEST_SUITE_P(
    QuebraTexto, QuebraTextoCasos,
    ::testing::Values(
        CasoQuebra {"CurtoFicaInteiro", "Nome: Fulano de Tal", "Nome: Fulano de Tal"},
        CasoQuebra {"Exatamente74FicaInteiro", Repetir("abcd ", 14) + "abcd", Repetir("abcd ", 14) + "abcd"},
        CasoQuebra {"Com75QuebraNoBrancoEOMantemNoFim", A70 + " bbbb", A70 + " |bbbb"},
        CasoQuebra {"QuebraDepoisDoHifen", A70 + "-bbbb", A70 + "-|bbbb"},
        CasoQuebra {"QuebraDepoisDoPonto", A70 + ".bbbb", A70 + ".|bbbb"},
        CasoQuebra {"QuebraDepoisDoTab", A70 + "\tbbbb", A70 + "\t|bbbb"},
        CasoQuebra {"OutrosSinaisNaoQuebram", A70 + ",;/:bbbb", A70 + ",;/:bbbb"},
        CasoQuebra {"UsaOUltimoPontoQueCabe", "aa bb" + std::string(68, 'c') + " dd",
                    "aa bb" + std::string(68, 'c') + " |dd"},
        CasoQuebra {"SinaisDepoisDaQuebraCaem", A72 + "     bbbb", A72 + "  |bbbb"},
        CasoQuebra {"SemSinal100CaracteresFicaInteiro", std::string(100, 'x'), std::string(100, 'x')},
        CasoQuebra {"PalavraMaiorQueALarguraSegueAteOProximoSinal", "abc " + std::string(80, 'x') + " fim",
                    "abc |" + std::string(80, 'x') + " |fim"},
        CasoQuebra {"PalavraMaiorNoComeco", std::string(80, 'x') + " fim", std::string(80, 'x') + " |fim"},
        CasoQuebra {"VariasLinhas", Repetir("palavra ", 25),
                    Repetir("palavra ", 9) + "|" + Repetir("palavra ", 9) + "|" + Repetir("palavra ", 7)},
        CasoQuebra {"AspasNaoSeQuebram", std::string(60, 'a') + " \"um trecho citado que passa\" fim",
                    std::string(60, 'a') + " |\"um trecho citado que passa\" fim"},
        CasoQuebra {"ApostrofosNaoSeQuebram", std::string(60, 'a') + " 'um trecho citado que passa' fim",
                    std::string(60, 'a') + " |'um trecho citado que passa' fim"},
        CasoQuebra {"AspasSemFimNaoQuebramMais", "a \"" + std::string(40, 'b') + " " + std::string(40, 'c'),
                    "a |\"" + std::string(40, 'b') + " " + std::string(40, 'c')},
        CasoQuebra {"ContaCaracteresNaoBytes", Repetir("ção ", 18) + "ãé", Repetir("ção ", 18) + "ãé"},
        CasoQuebra {"AcentosNaQuebra", Repetir("ação ", 15), Repetir("ação ", 14) + "|ação "}),
    [](const ::testing::TestParamInfo<CasoQuebra> &caso) { return caso.param.nome; });

} // namespace
} // namespace zirk
