/*
 * Exercises the helpers of TClasseStr: cutting amounts to two decimals, filtering and padding
 * numeric text, splitting fields, masking identification numbers, normalizing dates, mapping
 * yes/no values and moving through a grid. The tests share no state, so their order does not
 * matter. Larger groups of inputs sit in tables whose loop streams the input into the failure
 * message. The cut is also compared with a second computation that goes through NumeroTexto, whose
 * text form serves as the reference.
 */
#include "model/common/TClasseStr.h"
#include "base/text/NumeroTexto.h"
#include "model/common/Excecoes.h"

#include "common/FalhaEsperada.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zirk {
namespace {

// The value is rounded to four decimals before being cut to two, so noise in the last bits cannot
// cost a cent. 1.23996 becomes 1.2400 and gives 1.24, while 10.999 becomes 10.9990 and gives
// 10.99.
TEST(TClasseStr, TruncarDuasCasas)
{
    struct Caso
    {
        double valor, esperado;
    };
    // 0.29 and 1.15 guard against the plain multiply and truncate: in doubles 0.29 * 100 is
    // 28.999999999999996, which would be cut to 0.28. Negative values are cut toward zero, so
    // -1.239 gives -1.23.
    const Caso casos[] = {
        {1.23456, 1.23},
        {1.23996, 1.24},
        {-1.239, -1.23},
        {10.999, 10.99},
        {10.99999, 11.00},
        {-0.015, -0.01},
        {0.29, 0.29},
        {1.15, 1.15},
        {1000 * 2.1372, 2137.20},
        {0, 0},
        {99999999999.999, 99999999999.99},
        {0.1 + 0.2, 0.3},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(TClasseStr::TruncarDuasCasas(c.valor), c.esperado) << c.valor;
}

// The cut agrees to the bit with the text it stands for (four decimals rounded, two kept, read back),
// also a hair's breadth from a half at the fourth decimal and for values of every size.
TEST(TClasseStr, TruncarDuasCasasComoOTexto)
{
    // Adding 0.0 turns a negative zero into a positive one. A tiny negative such as -0.00001
    // leaves the text "-0.00", and the byte comparison below would tell the two zeros apart.
    auto peloTexto = [](double valor) {
        std::string texto = NumeroTexto::FormatarFixo(valor, 4);
        texto.resize(texto.size() - 2);
        return *NumeroTexto::TextoParaReal(texto) + 0.0;
    };
    std::vector<double> valores = {0.00005, 0.00015, 1.00005, 2.67345, 1234.56785,    99999999999.99995,
                                   1e-300,  5e11,    1e-5,    0.5,     12345678.90125};
    // The loop walks a copy because push_back may reallocate valores and invalidate the iterators
    // of a loop over it.
    for (double base : std::vector<double>(valores))
        for (int passos = 1; passos <= 3; ++passos) {
            // nextafter moves to the adjacent double, so each base gains neighbours one, two and
            // three steps away on both sides, where a rounding done by arithmetic is likeliest to
            // part from the text.
            double abaixo = base, acima = base;
            for (int i = 0; i < passos; ++i) {
                abaixo = std::nextafter(abaixo, 0.0);
                acima = std::nextafter(acima, 1e300);
            }
            valores.push_back(abaixo);
            valores.push_back(acima);
        }
    // The fixed seed makes the engine repeat its sequence on every run, so a failure can be
    // reproduced.
    std::mt19937_64 gerador(2006);
    std::uniform_real_distribution<double> expoente(-6, 12);
    for (int i = 0; i < 20000; ++i) {
        // The division leaves five decimals and 0.00005 is then added. When the fifth decimal was
        // 0 the result falls on a half at the fourth: 1234560 becomes 12.3456, then 12.34565.
        valores.push_back(static_cast<double>(gerador() % 100000000000ULL) / 100000 + 0.00005);
        // Drawing the exponent rather than the value spreads the samples evenly over the
        // magnitudes from 0.000001 to a million million.
        valores.push_back(std::pow(10.0, expoente(gerador)));
    }
    for (double valor : valores)
        for (double v : {valor, -valor}) {
            double esperado = peloTexto(v);
            double obtido = TClasseStr::TruncarDuasCasas(v);
            // Comparing bytes allows no tolerance and also checks the sign of zero. ASSERT stops
            // at the first mismatch instead of reporting thousands.
            ASSERT_EQ(std::memcmp(&obtido, &esperado, sizeof obtido), 0)
                << v << " " << obtido << " " << esperado;
        }
}

TEST(TClasseStr, FiltrosNumericos)
{
    // A '\0' argument admits no extra character. Empty text passes, and '-' is accepted in any
    // position, so passing this check does not make the text a number.
    EXPECT_TRUE(TClasseStr::VerificarNumerico("", '\0', '\0'));
    EXPECT_TRUE(TClasseStr::VerificarNumerico("12-3", '\0', '\0'));
    EXPECT_FALSE(TClasseStr::VerificarNumerico("12,3", '\0', '\0'));
    EXPECT_TRUE(TClasseStr::VerificarNumerico("12,3", ',', '\0'));
    EXPECT_EQ(TClasseStr::FiltrarNumerico("1.234,5x", ',', '\0'), "1234,5");

    // The text is filtered first, then cut to its first characters or padded on the left. The sign
    // counts in the width and stays ahead of the zeros: "-12" in five places gives "-0012".
    EXPECT_EQ(TClasseStr::PreencherComZeros("1234567", '\0', '\0', 5), "12345");
    EXPECT_EQ(TClasseStr::PreencherComZeros("12", '\0', '\0', 5), "00012");
    EXPECT_EQ(TClasseStr::PreencherComZeros("-12", '\0', '\0', 5), "-0012");
    EXPECT_EQ(TClasseStr::PreencherComZeros("a1b2", '\0', '\0', 4), "0012");

    // Characters other than digits, '-' and the given decimal separator are dropped before
    // conversion, so "1.234,56" is read as 1234,56. What still is no number, such as "12-3", gives
    // 0 and raises nothing.
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("1.234,56", ','), 1234.56);
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("R$ -7,5", ','), -7.5);
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("abc", ','), 0);
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("", ','), 0);
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("12-3", ','), 0);
    EXPECT_DOUBLE_EQ(TClasseStr::ConverterTextoParaValor("1234.5", '.'), 1234.5);
}

TEST(TClasseStr, CamposSeparados)
{
    // Fields are numbered from 1, and a number past the last gives empty text. A leading separator
    // opens no empty field, so ",a, b" has two, and the space in " b" is kept.
    EXPECT_EQ(TClasseStr::ContarCampos("UFs,2,20", ','), 3);
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 1), "UFs");
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 3), "20");
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 4), "");
    EXPECT_EQ(TClasseStr::ContarCampos(",a, b", ','), 2);
    EXPECT_EQ(TClasseStr::ObterCampo(",a, b", ',', 2), " b");
    EXPECT_EQ(TClasseStr::ContarCampos("", ','), 0);
    EXPECT_EQ(TClasseStr::ObterCampo("", ',', 1), "");
}

TEST(TClasseStr, BytesEMascaras)
{
    // The second argument is the starting sum: 65 + 66 + 0 is 131. Bytes count as unsigned, so
    // 0xff adds 255 to 10; as a signed char it would give 9.
    EXPECT_EQ(TClasseStr::SomarBytes("AB", 0), 131);
    EXPECT_EQ(TClasseStr::SomarBytes("\xff", 10), 265);
    // The zeroed fourth byte ends the string after three bytes are copied, which EXPECT_STREQ
    // needs.
    char destino[4] = {};
    TClasseStr::CopiarBytes(destino, "xyz", 3);
    EXPECT_STREQ(destino, "xyz");

    EXPECT_EQ(TClasseStr::RetirarMascara("123.456.789-09"), "12345678909");
    EXPECT_EQ(TClasseStr::RetirarMascara("12.345.678/0001-95_"), "12345678000195");
    EXPECT_EQ(TClasseStr::RetirarEspacos(" a b  c "), "abc");
    EXPECT_EQ(TClasseStr::CompactarEspacos("\t a   b  c \r\n"), "a b c");
    EXPECT_EQ(TClasseStr::RemoverCaractere("a-b-c", '-'), "abc");
    // The length picks the mask: 11 characters take the CPF form, 14 the CNPJ form, and other
    // lengths come back unchanged.
    EXPECT_EQ(TClasseStr::FormatarNI("12345678909"), "123.456.789-09");
    EXPECT_EQ(TClasseStr::FormatarNI("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(TClasseStr::FormatarNI("123"), "123");
    EXPECT_EQ(TClasseStr::FormatarCNPJ("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(TClasseStr::FormatarCNPJ("12345678909"), "12345678909");
    EXPECT_EQ(TClasseStr::FormatarNIT("12345678901"), "123.45678.90-1");
    // Surrounding spaces go before padding to 13 places. A zero yields empty text, not thirteen
    // zeros, and longer text is not cut.
    EXPECT_EQ(TClasseStr::FormatarNumero13(" 123 "), "0000000000123");
    EXPECT_EQ(TClasseStr::FormatarNumero13("0"), "");
    EXPECT_EQ(TClasseStr::FormatarNumero13("12345678901234"), "12345678901234");
}

TEST(TClasseStr, NormalizarData)
{
    // A wholly blank mask is returned as it came, not refused. Two-digit years turn at 06: up to
    // there they belong to the 2000s, from 07 on to the 1900s. Four-digit years stay as typed,
    // even 0999.
    EXPECT_EQ(TClasseStr::NormalizarData("__/__/____"), "__/__/____");
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/05__"), "01/02/2005");
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/06"), "01/02/2006");
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/07"), "01/02/1907");
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/50"), "01/02/1950");
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/0999"), "01/02/0999");
    EXPECT_EQ(TClasseStr::NormalizarData("15/08/1970"), "15/08/1970");
    try {
        TClasseStr::NormalizarData("30/02/2006");
        // Reached when nothing was thrown, which would otherwise let the test pass without
        // checking the message.
        FAIL();
    } catch (const EDataInvalida &e) {
        EXPECT_STREQ(e.what(), "Data inválida");
    }
    EXPECT_THROW(TClasseStr::NormalizarData("__/__/2006"), EDataInvalida);
}

// Mask blanks are dropped and one-digit parts padded: "1/2/50__" becomes 01/02/1950, while a year
// read from a fixed column would start in the wrong place.
TEST(TClasseStr, NormalizarDataLeOAnoDigitadoOndeEleEsta)
{
    // Day or month typed with one digit moves the year: it is read after the second '/'.
    struct Caso
    {
        const char *texto, *esperado;
    };
    const Caso casos[] = {
        {"1_/12/1999", "01/12/1999"},
        {"1/2/05", "01/02/2005"},
        {"1/2/50__", "01/02/1950"},
        {"_1/02/2006", "01/02/2006"},
        // Once escaped as a conversion error of the year.
        {"1/2/5", "01/02/2005"},
        {" 01/02/2005", "01/02/2005"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TClasseStr::NormalizarData(c.texto), c.esperado) << c.texto;
}

// Missing years, letters, signs, extra separators and empty parts must all surface as
// EDataInvalida, so a caller needs to handle just one type.
TEST(TClasseStr, NormalizarDataRecusaTudoComoDataInvalida)
{
    for (const char *texto : {"31/02/____", "ab/cd/efgh", "01/02/+5", "1/1/1/1", "//", "01/02/ -3"})
        EXPECT_EQ(teste::MensagemDaFalha<EDataInvalida>([&] { TClasseStr::NormalizarData(texto); }),
                  "Data inválida")
            << texto;
}

TEST(TClasseStr, SimNao)
{
    // The logical has three states: 1 for yes, 0 for no and 255 for unanswered, written as one
    // space. Any other value, here 7, gives empty text.
    EXPECT_EQ(TClasseStr::ConverterLogicoParaSN(1), "S");
    EXPECT_EQ(TClasseStr::ConverterLogicoParaSN(0), "N");
    EXPECT_EQ(TClasseStr::ConverterLogicoParaSN(255), " ");
    EXPECT_EQ(TClasseStr::ConverterLogicoParaSN(7), "");
    struct Caso
    {
        const char *texto;
        int logico;
    };
    // Just a single letter is understood, in either case; longer or padded text such as "SIM" or "
    // S" counts as unanswered.
    for (const Caso &c : {Caso {"S", 1}, Caso {"s", 1}, Caso {"V", 1}, Caso {"v", 1}, Caso {"N", 0},
                          Caso {"f", 0}, Caso {"", 255}, Caso {"SIM", 255}, Caso {" S", 255}})
        EXPECT_EQ(TClasseStr::ConverterSNParaLogico(c.texto), c.logico) << c.texto;
    // The index is the position of a choice with yes first, so it runs opposite to the logical:
    // index 0 is 1 and index 1 is 0. No selection, -1, pairs with 255.
    EXPECT_EQ(TClasseStr::ConverterIndiceParaLogico(0), 1);
    EXPECT_EQ(TClasseStr::ConverterIndiceParaLogico(1), 0);
    EXPECT_EQ(TClasseStr::ConverterIndiceParaLogico(-1), 255);
    EXPECT_EQ(TClasseStr::ConverterLogicoParaIndice(0), 1);
    EXPECT_EQ(TClasseStr::ConverterLogicoParaIndice(1), 0);
    EXPECT_EQ(TClasseStr::ConverterLogicoParaIndice(255), -1);
}

TEST(TClasseStr, VerificarTamanhoValor)
{
    // Up to eleven characters may precede the comma and two follow it. "-1234567890,5" has exactly
    // eleven with its sign. A thousands point raises a conversion error instead of returning
    // false.
    EXPECT_TRUE(TClasseStr::VerificarTamanhoValor("99999999999,99"));
    EXPECT_FALSE(TClasseStr::VerificarTamanhoValor("100000000000"));
    EXPECT_FALSE(TClasseStr::VerificarTamanhoValor("1,234"));
    EXPECT_FALSE(TClasseStr::VerificarTamanhoValor("-12345678901")); // the sign counts
    EXPECT_TRUE(TClasseStr::VerificarTamanhoValor("-1234567890,5"));
    EXPECT_THROW(TClasseStr::VerificarTamanhoValor("1.234,5"), EConvertError);
}

// Cells are written as column, then row, and the four lambdas fix the same bounds. Horizontal
// moves run along a row before changing row, vertical moves along a column before changing column.
// Both wrap at the ends of the grid: from (3, 2) an advance returns to (1, 1), and from (1, 1) a
// step back goes to (3, 2).
TEST(TClasseStr, NavegacaoNaGrade)
{
    // Columns 1 to 3, rows 1 to 2.
    auto av = [](int c, int l) {
        return TClasseStr::AvancarCelulaHorizontal(c, l, 1, 3, 1, 2);
    };
    auto rh = [](int c, int l) {
        return TClasseStr::RecuarCelulaHorizontal(c, l, 1, 3, 1, 2);
    };
    auto avv = [](int c, int l) {
        return TClasseStr::AvancarCelulaVertical(c, l, 1, 3, 1, 2);
    };
    auto rv = [](int c, int l) {
        return TClasseStr::RecuarCelulaVertical(c, l, 1, 3, 1, 2);
    };
    EXPECT_EQ(av(1, 1), (CelulaGrade {2, 1}));
    EXPECT_EQ(av(3, 1), (CelulaGrade {1, 2}));
    EXPECT_EQ(av(3, 2), (CelulaGrade {1, 1}));
    EXPECT_EQ(rh(2, 2), (CelulaGrade {1, 2}));
    EXPECT_EQ(rh(1, 2), (CelulaGrade {3, 1}));
    EXPECT_EQ(rh(1, 1), (CelulaGrade {3, 2}));
    EXPECT_EQ(avv(1, 1), (CelulaGrade {1, 2}));
    EXPECT_EQ(avv(1, 2), (CelulaGrade {2, 1}));
    EXPECT_EQ(avv(3, 2), (CelulaGrade {1, 1}));
    EXPECT_EQ(rv(2, 2), (CelulaGrade {2, 1}));
    EXPECT_EQ(rv(2, 1), (CelulaGrade {1, 2}));
    EXPECT_EQ(rv(1, 1), (CelulaGrade {3, 2}));
}

} // namespace
} // namespace zirk
