#include "model/common/Excecoes.h"
#include "textformat/HashAdaptor.h"
#include "textformat/TCampoTXT.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace zirk {
namespace {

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
        {"dígitos curtos", [](TCampoTXT &c) { c.SetConteudoDigitos("42"); }, "0000000000042"},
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

TEST(ColunasDoNumeroTest, NumeroDeControleEmDezColunas)
{
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(0), "0000000000");
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(386313), "0000386313");
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(UINT32_MAX), "4294967295");
}

} // namespace
} // namespace zirk
