/*
 * Tests the functions that compute a modulo-10 check digit, build the 44-digit collection code
 * from text fields and lay that code out as the typed line. The last two write into the caller's
 * buffer and return 1, or return 0 and leave an empty string when the input is refused; the digit
 * function answers -1 instead.
 */
#include <tarvel32.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zirk::teste {
namespace {

// Check digits of published numbers that use the same modulo-10 rule (weights 2, 1, ... from the
// right, digits of each product added).
TEST(CodigoArrecadacaoTest, DigitoModulo10DeCodigosConhecidos)
{
    // For 7992739871 the weighted digits add up to 67, and 3 more reach 70. A sum already at a
    // multiple of ten gives 0, not 10.
    const struct
    {
        const char *digitos;
        int digito;
    } casos[] = {
        {"7992739871", 3},
        {"411111111111111", 1},
        {"550000000000000", 4},
        {"37828224631000", 5},
        {"601111111111111", 7},
        {"0", 0},
        {"", -1},
        {"12a4", -1},
        {"1.234", -1},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TarvelDigitoModulo10(caso.digitos), caso.digito) << caso.digitos;
    EXPECT_EQ(TarvelDigitoModulo10(nullptr), -1);
}

std::string Codigo(const char *cpf, const char *receita, const char *vencimento, const char *total,
                   int esperado = 1)
{
    // Room for 44 digits and the terminator. The x filling makes an empty result prove that the
    // function itself cleared the buffer.
    std::array<char, 45> codigo {};
    codigo.fill('x');
    EXPECT_EQ(TarvelCodigoBarras(codigo.data(), cpf, receita, vencimento, total), esperado);
    return codigo.data();
}

// The 44 digits: 8, 5, 6, general check digit, the total in cents, 0064, revenue code, CPF over 14
// digits, due date ddmmaa and 0; the general check digit is that of the other 43 digits.
TEST(CodigoArrecadacaoTest, CodigoDeUmDarfEOSeuDigitoGeral)
{
    const std::string codigo = Codigo("123.456.789-09", "0211", "30/04/2007", "1.234,56");
    // Read as 856, 9, 00000123456, 0064, 0211, 00012345678909, 300407 and 0.
    EXPECT_EQ(codigo, "85690000012345600640211000123456789093004070");
    const std::string semDigito = codigo.substr(0, 3) + codigo.substr(4);
    EXPECT_EQ(TarvelDigitoModulo10(semDigito.c_str()), codigo[3] - '0');

    EXPECT_EQ(Codigo("123.456.789-09", "0211", "30/11/2007", "10,00").substr(4, 11), "00000001000");
    // The largest total that fits: its cents fill all 11 digits.
    EXPECT_EQ(Codigo("123.456.789-09", "0211", "30/11/2007", "999.999.999,99").substr(4, 11), "99999999999");

    // Four groups of 11 digits, a dash and a check digit take 52 characters, three spaces make 55,
    // and the terminator 56.
    std::array<char, 56> linha {};
    ASSERT_EQ(TarvelLinhaDigitavel(linha.data(), codigo.c_str()), 1);
    EXPECT_STREQ(linha.data(), "85690000012-1 34560064021-2 10001234567-2 89093004070-8");
    // The buffer still holds the line written above, so the refusal has to empty it.
    EXPECT_EQ(TarvelLinhaDigitavel(linha.data(), "8569"), 0);
    EXPECT_STREQ(linha.data(), "");
}

TEST(CodigoArrecadacaoTest, ValoresQueNaoSeLeemNaoDaoCodigo)
{
    // Each case spoils one field: a billion needs 12 digits in cents, and the last CPF has 15
    // digits where 14 fit.
    const struct
    {
        const char *cpf, *receita, *vencimento, *total;
    } casos[] = {
        {"123.456.789-09", "0211", "30/04/2007", "12,3"},
        {"123.456.789-09", "0211", "30/04/2007", "1,234.56"},
        {"123.456.789-09", "0211", "30/04/2007", "1.000.000.000,00"},
        {"123.456.789-09", "0211", "30-04-2007", "10,00"},
        {"123.456.789-09", "211", "30/04/2007", "10,00"},
        {"...-", "0211", "30/04/2007", "10,00"},
        {"123456789012345", "0211", "30/04/2007", "10,00"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Codigo(caso.cpf, caso.receita, caso.vencimento, caso.total, 0), "")
            << caso.total << caso.vencimento;
    std::array<char, 45> codigo {};
    EXPECT_EQ(TarvelCodigoBarras(codigo.data(), nullptr, "0211", "30/04/2007", "10,00"), 0);
}

} // namespace
} // namespace zirk::teste
