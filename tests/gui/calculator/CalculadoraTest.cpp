#include "gui/calculator/Calculadora.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// The keys of a sequence as the window hands them over ('\b' Backspace, '\r' Enter).
void Teclar(Calculadora &calculadora, const std::string &teclas)
{
    for (char tecla : teclas)
        calculadora.Tecla(tecla);
}

// What the display shows after each sequence typed on a calculator just made.
TEST(CalculadoraTest, SequenciasDeTeclas)
{
    using C = Calculadora::Casas;
    struct Caso
    {
        std::string teclas;
        C casas;
        const char *visor;
        bool negativo;
    };
    const Caso casos[] = {
        {"2/3=", C::Duas, "         0,66", false}, // cut, never rounded again
        {"2/3=", C::Livres, "  0,666666667", false}, // nine decimals, the last rounded
        {"2/3=", C::Quatro, "       0,6666", false},
        {"12,50", C::Duas, "        12,50", false}, // the decimals typed, while typing
        {"12,50=", C::Livres, "         12,5", false},
        {"12,", C::Livres, "          12,", false}, // the comma stays while typing
        {"12345678901", C::Duas, "  1.234.567.890", false}, // ten digits at most
        {"9999999999+1=", C::Duas, "        Erro", false}, // eleven digits do not fit
        {"12+3=", C::Duas, "        15,00", false},
        {"1+2+", C::Livres, "           3", false}, // a second operation computes the first
        {"7-2*3=", C::Livres, "          15", false}, // from left to right
        {"3-5=", C::Duas, "-        2,00", true},
        {"0-1234567890,12=", C::Duas, "-1.234.567.890,1", true}, // a full display drops its last decimal
        {"1234567890,12=", C::Duas, "1.234.567.890,12", false}, // read in extended precision
        {"5S", C::Duas, "-          5", true},
        {"5/0=", C::Duas, "      Erro/0", false},
        {"5/0=7", C::Duas, "           7", false}, // a failure clears, the next digit is new
        {"123\b", C::Duas, "        12,00", false}, // CE takes the last digit back
        {"5+\b4=", C::Livres, "           4", false}, // CE in a new entry drops the operation
        {"5+9C", C::Duas, "           0", false}, // AC
        {"8M+C3MR", C::Livres, "           8", false}, // the memory survives one AC
        {"8M+CCMR", C::Livres, "           0", false}, // a second AC clears it
        {"4M+C6M-MR", C::Livres, "-          2", true}, // M+ and M--
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.teclas.substr(0, 40));
        Calculadora calculadora;
        calculadora.SetCasas(caso.casas);
        Teclar(calculadora, caso.teclas);
        EXPECT_EQ(calculadora.Visor(), caso.visor);
        EXPECT_EQ(calculadora.Negativo(), caso.negativo);
    }
}

// A result beyond the range of extended numbers, or too close to zero for them, shows its own text
// and clears the numbers: the next digit starts again.
TEST(CalculadoraTest, OverflowEUnderflow)
{
    struct Caso
    {
        const char *inicio;
        const char *repetido;
        const char *visor;
    };
    for (const Caso &caso : {Caso {"9999999999*", "9999999999*", Calculadora::TextoOverflow},
                             Caso {"0,000000001/", "9999999999/", Calculadora::TextoUnderflow}}) {
        SCOPED_TRACE(caso.visor);
        Calculadora calculadora;
        Teclar(calculadora, caso.inicio);
        for (int vez = 0; vez < 1000
             && (calculadora.Fita().empty() || calculadora.Fita().back() != Calculadora::LinhaErro);
             ++vez)
            Teclar(calculadora, caso.repetido);
        EXPECT_EQ(calculadora.Visor(), caso.visor);
        EXPECT_EQ(calculadora.Atual(), 0);
        Teclar(calculadora, "2=");
        EXPECT_EQ(calculadora.Visor(), "         2,00");
    }
}

// The tape: each display as it stood when an operation was chosen, the second operand followed by a
// blank, the result by "=", an error by its own line; AC writes "0C" and MR its display with "M".
TEST(CalculadoraTest, FitaDasOperacoes)
{
    Calculadora calculadora;
    Teclar(calculadora, "12+3=");
    EXPECT_EQ(calculadora.Fita(),
              (std::vector<std::string> {"          12+", "           3 ", "        15,00="}));
    Teclar(calculadora, "/0=");
    EXPECT_EQ(calculadora.Fita().back(), Calculadora::LinhaErro);
    Teclar(calculadora, "C");
    EXPECT_EQ(calculadora.Fita().back(), "0C");
    Teclar(calculadora, "7MR");
    EXPECT_EQ(calculadora.Fita().back(), "         0,00M") << "the memory is empty: MR recalls 0";
}

// M shows while the memory is in use; MR on the number the display already shows clears it, as MC
// does; a new window hides the indicators and starts the tape again, the numbers stay.
TEST(CalculadoraTest, MemoriaEIndicadores)
{
    Calculadora calculadora;
    Teclar(calculadora, "5M+");
    EXPECT_TRUE(calculadora.MemoriaIndicada());
    EXPECT_EQ(calculadora.Memoria(), 5);
    Teclar(calculadora, "MR");
    EXPECT_FALSE(calculadora.MemoriaIndicada()) << "the display equals the memory";
    EXPECT_EQ(calculadora.Memoria(), 0);
    Teclar(calculadora, "M+MC");
    EXPECT_EQ(calculadora.Memoria(), 0);
    Teclar(calculadora, "M+*");
    EXPECT_EQ(calculadora.OperacaoIndicada(), 'x');
    calculadora.Reabrir();
    EXPECT_FALSE(calculadora.MemoriaIndicada());
    EXPECT_EQ(calculadora.OperacaoIndicada(), '\0');
    EXPECT_TRUE(calculadora.Fita().empty());
    EXPECT_EQ(calculadora.Visor(), "         5,00");
    EXPECT_EQ(calculadora.Memoria(), 5);
}

} // namespace
} // namespace zirk::teste
