#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/kit/TCampoTXT.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::MensagemDaFalha;

// A number field that took its value as its columns gives them to the line as they stand; whatever
// setter comes next, the line follows the new value, not the columns kept before.
TEST(ColunasDoNumeroTest, ValorSeguinteTrocaAsColunas)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(TCampoTXT &)> seguinte;
        std::string colunas;
    };
    const Caso casos[] = {
        {"texto com vírgula", [](TCampoTXT &c) { c.SetConteudo("1234,5"); }, "0000000123450"},
        {"inteiro", [](TCampoTXT &c) { c.SetConteudoInteiro(-7); }, "-000000000007"},
        {"dígitos curtos", [](TCampoTXT &c) { c.SetConteudo("42"); }, "0000000000042"},
        {"linha lida", [](TCampoTXT &c) { c.SetConteudo("0000000000099"); }, "0000000000099"},
        {"booleano", [](TCampoTXT &c) { c.SetConteudoBooleano(true); }, "0000000000001"},
        {"centavos negativos", [](TCampoTXT &c) { c.SetConteudoDecimal(-0.05); }, "-000000000005"},
        {"zero negativo", [](TCampoTXT &c) { c.SetConteudoDecimal(-0.001); }, "0000000000000"},
    };
    for (const Caso &c : casos) {
        TCampoTXT campo("VR_X", "N13,2");
        campo.SetConteudoDecimal(98765.43);
        ASSERT_EQ(campo.GetConteudoFormatado(), "0000009876543") << c.descricao;
        c.seguinte(campo);
        EXPECT_EQ(campo.GetConteudoFormatado(), c.colunas) << c.descricao;
    }
}

// The last column is the last to be filled: a value of as many digits as the field has columns fits,
// one more digit or a sign in front of it is refused, and the field keeps what it had.
TEST(ColunasDoNumeroTest, ColunasCheiasERecusadas)
{
    TCampoTXT campo("VR_X", "N5,2");
    campo.SetConteudoDecimal(999.99);
    EXPECT_EQ(campo.GetConteudoFormatado(), "99999");
    EXPECT_THROW(campo.SetConteudoDecimal(1000), EInvalido);
    EXPECT_THROW(campo.SetConteudoDecimal(-999.99), EInvalido);
    EXPECT_EQ(campo.GetConteudoFormatado(), "99999");
    campo.SetConteudoDecimal(-99.99);
    EXPECT_EQ(campo.GetConteudoFormatado(), "-9999");
    EXPECT_DOUBLE_EQ(campo.GetConteudoDecimal(), -99.99);
}

// Money is cut to cents and written as its columns in one step: every value, in every field, must
// come out as the cut followed by the decimal setter gives it, refusals and their messages included.
TEST(ColunasDoNumeroTest, ValorCortadoComoCorteEDecimal)
{
    std::vector<double> valores {0.0,
                                 -0.0,
                                 0.004,
                                 0.005,
                                 0.0099,
                                 -0.004,
                                 -0.005,
                                 0.01,
                                 -0.01,
                                 1.005,
                                 2.675,
                                 1234.5678,
                                 -98765.4321,
                                 0.285,
                                 1.115,
                                 99999999.999,
                                 99999999999.99,
                                 999999999.99,
                                 -999999999.99,
                                 1e10,
                                 1e11,
                                 -1e11,
                                 1e-300,
                                 5e-281,
                                 1e300,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 gerador(2007);
    std::uniform_real_distribution<double> sorteio(-2e9, 2e9);
    for (int i = 0; i < 2000; ++i) {
        const double valor = sorteio(gerador);
        valores.push_back(valor);
        valores.push_back(valor / 1e6);
        valores.push_back(std::nextafter(std::round(valor) / 100 + 0.005, 0.0));
    }
    for (const char *tipo : {"N13,2", "N5,2", "N13", "N13,4", "C20", "I1"})
        for (const double valor : valores) {
            TCampoTXT numaVez("VR_X", tipo);
            TCampoTXT emDuas("VR_X", tipo);
            const std::string falha = MensagemDaFalha<EInvalido>([&] { numaVez.SetConteudoValor(valor); });
            EXPECT_EQ(falha, MensagemDaFalha<EInvalido>([&] {
                          emDuas.SetConteudoDecimal(TClasseStr::TruncarDuasCasas(valor));
                      }))
                << tipo << " " << valor;
            EXPECT_EQ(numaVez.GetConteudo(), emDuas.GetConteudo()) << tipo << " " << valor;
            EXPECT_EQ(numaVez.GetConteudoFormatado(), emDuas.GetConteudoFormatado()) << tipo << " " << valor;
        }
}

TEST(ColunasDoNumeroTest, NumeroDeControleEmDezColunas)
{
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(0), "0000000000");
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(386313), "0000386313");
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(UINT32_MAX), "4294967295");
}

} // namespace
} // namespace zirk
