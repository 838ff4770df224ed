#include "base/text/NumeroTexto.h"
#include "base/runtime/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zirk {
namespace {

TEST(NumeroTexto, Padroes)
{
    struct Caso
    {
        double valor;
        const char *padrao;
        const char *esperado;
    };
    const Caso casos[] = {
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0, "#,##0.00", "0,00"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {1234.5, ",0.00;", "1.234,50"},
        {-1234.5, ",0.00;", "-1.234,50"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1.234,50)"},
        {0, "0.00;-0.00;zero", "zero"},
        {1.005, "0.00", "1,00"}, // stored as 1.00499999999999989...
        {1.015625, "0.00", "1,02"}, // exact binary half: away from zero
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.004, "0.00", "0,00"}, // no sign on a value that rounds to zero
        {7, "000", "007"},
        {42, "0000000000", "0000000042"},
        {1.5, "0.##", "1,5"},
        {2, "0.##", "2"},
        {1234.5, ",0.##", "1.234,5"},
        {12.34, ",0.0;", "12,3"},
        {0.5, "#.##", ",5"},
        {12.5, "\"R$ \"0.00", "R$ 12,50"},
        {12.5, "0.00 'kg'", "12,50 kg"},
        {1234.5678, "#,##0.0000", "1.234,5678"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NumeroTexto::FormatarPadrao(c.valor, c.padrao), c.esperado) << c.valor << " " << c.padrao;
}

TEST(NumeroTexto, FixoNumeroEMoeda)
{
    EXPECT_EQ(NumeroTexto::FormatarFixo(1234.5, 2), "1234,50");
    EXPECT_EQ(NumeroTexto::FormatarFixo(-0.015, 4), "-0,0150");
    EXPECT_EQ(NumeroTexto::FormatarFixo(99999999999.99, 2), "99999999999,99");
    EXPECT_EQ(NumeroTexto::FormatarNumero(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(NumeroTexto::FormatarNumero(999.995, 2), "1.000,00");
    EXPECT_EQ(NumeroTexto::FormatarMoeda(1234.5), "R$1.234,50");
    EXPECT_EQ(NumeroTexto::FormatarMoeda(0), "R$0,00");
    EXPECT_EQ(NumeroTexto::FormatarMoeda(-10), "-R$10,00");
}

TEST(NumeroTexto, ArredondaUmaVezSobreAExpansaoExata)
{
    struct Caso
    {
        std::string texto, esperado;
    };
    const Caso casos[] = {
        // Stored as 1.00499999999999989...: below the half cent, whatever the count of digits shown.
        {NumeroTexto::FormatarNumero(1.005, 2), "1,00"},
        {NumeroTexto::FormatarFixo(1.005, 2), "1,00"},
        {NumeroTexto::FormatarNumero(1234567.005, 2), "1.234.567,00"},
        // Every digit of a large value is its own, not padding of a cut expansion.
        {NumeroTexto::FormatarFixo(std::ldexp(1.0, 60), 0), "1152921504606846976"},
        {NumeroTexto::FormatarNumero(std::ldexp(1.0, 60), 0), "1.152.921.504.606.846.976"},
        {NumeroTexto::FormatarPadrao(std::ldexp(1.0, 60), "0"), "1152921504606846976"},
        {NumeroTexto::FormatarFixo(0.1, 20), "0,10000000000000000555"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.texto, c.esperado);
}

// Amounts are written from two decimals more than shown, rounded once; those two decide the cent
// as the exact expansion does, on both sides of the half, at the edges of the one-step writing and
// for values that round to zero.
TEST(NumeroTexto, ArredondaPelasDuasCasasSeguintesComoPelaExpansaoExata)
{
    struct Caso
    {
        double valor;
        int casas;
        std::string esperado;
    };
    const Caso casos[] = {
        {2.675, 2, "2,67"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {1.115, 2, "1,11"},
        {0.285, 2, "0,28"},
        {8.345, 2, "8,35"},
        {123456.785, 2, "123.456,79"},
        {1234567.125, 2, "1.234.567,13"},
        {0.005, 2, "0,01"},
        {-0.005, 2, "-0,01"},
        {0.0051, 2, "0,01"},
        {0.004999, 2, "0,00"},
        {-0.0049, 2, "0,00"},
        {-1e-05, 2, "0,00"},
        {1e-07, 4, "0,0000"},
        {0.99995, 4, "1,0000"},
        {0.45, 1, "0,5"},
        {-1234.5, 0, "-1.235"},
        {999999999999999.9, 0, "1.000.000.000.000.000"},
        {999999999999999.9, 2, "999.999.999.999.999,88"},
        {1e15, 2, "1.000.000.000.000.000,00"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NumeroTexto::FormatarNumero(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
}

TEST(NumeroTexto, CasasDecimaisNegativasSaoRecusadas)
{
    EXPECT_THROW(NumeroTexto::FormatarFixo(1.5, -1), EConvertError);
    EXPECT_THROW(NumeroTexto::FormatarNumero(1.5, -3), EConvertError);
    EXPECT_THROW(NumeroTexto::Arredondar(1.5, -2), EConvertError);
}

TEST(NumeroTexto, ExtremosDoDoubleVoltamComoForamGravados)
{
    // What is written reads back, and writing what was read gives the same text.
    const double extremos[] = {std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::nextafter(std::numeric_limits<double>::max(), 0.0),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               9.99999999999999999e307};
    for (double valor : extremos) {
        std::string texto = NumeroTexto::RealParaTexto(valor);
        auto lido = NumeroTexto::TextoParaReal(texto);
        ASSERT_TRUE(lido) << texto;
        EXPECT_NEAR(*lido / valor, 1.0, 1e-14) << texto;
        EXPECT_EQ(NumeroTexto::RealParaTexto(*lido), texto);
    }
    EXPECT_EQ(NumeroTexto::RealParaTexto(std::numeric_limits<double>::max()), "1,79769313486231E308");
}

TEST(NumeroTexto, RealNaFormaGeral)
{
    struct Caso
    {
        double valor;
        const char *texto;
    };
    const Caso casos[] = {
        {1234.5, "1234,5"},
        {0, "0"},
        {-0.25, "-0,25"},
        {1e20, "1E20"},
        {1.5e-6, "1,5E-6"},
        {0.00001, "0,00001"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {0.1 + 0.2, "0,3"},
        {2137.2, "2137,2"},
        {123456789012.34, "123456789012,34"},
        {-1.2191740940567997e-05, "-0,000012191740940568"}, // all 15 digits, past the 15th decimal
        // Whole cents, the amounts almost every value is, at the edges of their own way.
        {0.05, "0,05"},
        {-1000.5, "-1000,5"},
        {300, "300"},
        {-0.0, "0"},
        {9999999999999.99, "9999999999999,99"},
        {1e13, "10000000000000"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NumeroTexto::RealParaTexto(c.valor), c.texto);
        auto lido = NumeroTexto::TextoParaReal(c.texto);
        ASSERT_TRUE(lido) << c.texto;
        EXPECT_NEAR(*lido, c.valor, std::fabs(c.valor) * 1e-14) << c.texto;
    }
}

TEST(NumeroTexto, RealNaFormaGeralComMenosDigitos)
{
    EXPECT_EQ(NumeroTexto::RealParaTexto(1263.6 * 100, 11), "126360");
    EXPECT_EQ(NumeroTexto::RealParaTexto(12636.5, 11), "12636,5");
    EXPECT_EQ(NumeroTexto::RealParaTexto(12345678901, 11), "12345678901");
    EXPECT_EQ(NumeroTexto::RealParaTexto(123456789012, 11), "1,2345678901E11");
    EXPECT_EQ(static_cast<int>(1263.6 * 100), 126359) << "why the text is read rather than the double cut";
}

// The exact decimal digits of |valor| as glibc prints them (every double has at most 1074 decimal
// places), rounded half away from zero at `casas` decimal places: an oracle built apart from the
// code under test.
std::string FixoExato(double valor, int casas)
{
    std::vector<char> buf(1500);
    std::snprintf(buf.data(), buf.size(), "%.1074f", std::fabs(valor));
    std::string texto(buf.data());
    size_t ponto = texto.find_first_not_of("0123456789"); // '.' or the locale's separator
    std::string digitos = texto.substr(0, ponto) + texto.substr(ponto + 1, casas);
    if (texto[ponto + 1 + casas] >= '5') {
        int i = static_cast<int>(digitos.size()) - 1;
        for (; i >= 0 && digitos[i] == '9'; --i)
            digitos[i] = '0';
        if (i >= 0)
            ++digitos[i];
        else
            digitos.insert(digitos.begin(), '1');
    }
    std::string inteiro = digitos.substr(0, digitos.size() - casas);
    inteiro.erase(0, std::min(inteiro.find_first_not_of('0'), inteiro.size() - 1));
    std::string resultado = casas > 0 ? inteiro + "," + digitos.substr(digitos.size() - casas) : inteiro;
    bool zero = resultado.find_first_not_of("0,") == std::string::npos;
    return (valor < 0 && !zero ? "-" : "") + resultado;
}

// Significant digits (no trailing zeros) and exponent (value = 0.d1d2... x 10^expoente) of a text in
// the general form.
std::pair<std::string, int> DigitosDaFormaGeral(std::string texto)
{
    if (!texto.empty() && texto[0] == '-')
        texto.erase(0, 1);
    int expoente = 0;
    if (size_t e = texto.find('E'); e != std::string::npos) {
        expoente = std::stoi(texto.substr(e + 1));
        texto.resize(e);
    }
    size_t virgula = texto.find(',');
    int inteiros = static_cast<int>(virgula == std::string::npos ? texto.size() : virgula);
    texto.erase(std::remove(texto.begin(), texto.end(), ','), texto.end());
    size_t primeiro = texto.find_first_not_of('0');
    if (primeiro == std::string::npos)
        return {"", 0};
    expoente += inteiros - static_cast<int>(primeiro);
    texto.erase(0, primeiro);
    texto.erase(texto.find_last_not_of('0') + 1);
    return {texto, expoente};
}

// The exact digits of |valor| rounded half away from zero to `significativos` digits.
std::pair<std::string, int> SignificativosExatos(double valor, int significativos)
{
    std::vector<char> buf(1500);
    std::snprintf(buf.data(), buf.size(), "%.766e", std::fabs(valor));
    std::string texto(buf.data());
    int expoente = std::stoi(texto.substr(texto.find('e') + 1)) + 1;
    std::string digitos = texto.substr(0, 1) + texto.substr(2, significativos - 1);
    if (texto[significativos + 1] >= '5') {
        int i = static_cast<int>(digitos.size()) - 1;
        for (; i >= 0 && digitos[i] == '9'; --i)
            digitos[i] = '0';
        if (i >= 0)
            ++digitos[i];
        else {
            digitos.insert(digitos.begin(), '1');
            ++expoente;
        }
    }
    digitos.erase(digitos.find_last_not_of('0') + 1);
    return {digitos, expoente};
}

// Rounding is made once on the exact value, also where a few correctly rounded digits cannot tell
// (values a hair's breadth from a half), for amounts, binary ties and values of every magnitude.
TEST(NumeroTexto, ArredondaComoAExpansaoExata)
{
    std::vector<double> valores = {0.125,
                                   0.375,
                                   2.5,
                                   1.005,
                                   1.015,
                                   2.675,
                                   1234567890123455.0,
                                   999999999999999.5,
                                   0.9999999999999999,
                                   99.995,
                                   0.045,
                                   1e-7,
                                   5e-324,
                                   1.7976931348623157e308};
    for (double base : {1.005, 2.675, 0.125, 1234.565, 1234567890123455.0})
        for (int passos = -3; passos <= 3; ++passos) {
            double v = base;
            for (int i = 0; i < std::abs(passos); ++i)
                v = std::nextafter(v, passos < 0 ? 0.0 : 1e300);
            valores.push_back(v);
        }
    std::mt19937_64 gerador(2007);
    for (int i = 0; i < 3000; ++i) {
        valores.push_back(static_cast<double>(static_cast<long long>(gerador() % 2000000000000ULL)) / 1000);
        double aleatorio;
        uint64_t bits = gerador();
        std::memcpy(&aleatorio, &bits, sizeof aleatorio);
        if (std::isfinite(aleatorio))
            valores.push_back(aleatorio);
    }
    for (double valor : valores) {
        for (double v : {valor, -valor}) {
            for (int casas : {0, 2, 4}) {
                ASSERT_EQ(NumeroTexto::FormatarFixo(v, casas), FixoExato(v, casas)) << v << " " << casas;
            }
            for (int significativos : {11, 15}) {
                auto esperado = SignificativosExatos(v, significativos);
                std::string texto = NumeroTexto::RealParaTexto(v, significativos);
                if (std::fabs(v) < 1.7e308) { // next to the largest double the digits are cut instead
                    ASSERT_EQ(DigitosDaFormaGeral(texto), esperado) << v << " " << texto;
                }
            }
        }
    }
}

TEST(NumeroTexto, ReaisIdaEVoltaExatos)
{
    // Every amount in cents up to ten million, and values with more digits than the short path takes.
    for (long long centavos = -100000; centavos <= 1000000000; centavos += 997) {
        double valor = static_cast<double>(centavos) / 100;
        ASSERT_EQ(NumeroTexto::TextoParaReal(NumeroTexto::RealParaTexto(valor)), valor) << centavos;
    }
    // The short path agrees with the general conversion.
    auto referencia = [](std::string texto) {
        std::replace(texto.begin(), texto.end(), ',', '.');
        double valor = 0;
        std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        return valor;
    };
    for (const char *texto : {"0,1", "0,3", "0,333333333333333", "123456789,123456", "0,0000001",
                              "99999999999,99", "-0,5", "1,5E-6", "9007199254740993", "0,000123456789012345",
                              ",5", "5,", "123456789,012345", "123456789,0123456", "00000000000000000,1"})
        EXPECT_EQ(NumeroTexto::TextoParaReal(texto), referencia(texto)) << texto;
    EXPECT_EQ(NumeroTexto::TextoParaReal("0,1"), 0.1);
    EXPECT_EQ(NumeroTexto::TextoParaReal("+0,1"), 0.1);
    EXPECT_EQ(NumeroTexto::TextoParaReal(" 0,1\t"), 0.1);
    for (const char *torto : {"", "-", "+", ",", "1,2,3", "1.5", "--1", "1-", "1 2"})
        EXPECT_FALSE(NumeroTexto::TextoParaReal(torto)) << torto;
    EXPECT_EQ(NumeroTexto::TextoParaReal("-1234,56"), -1234.56);
    EXPECT_EQ(NumeroTexto::TextoParaReal("12345678901234567890"), 12345678901234567890.0);
    EXPECT_EQ(NumeroTexto::TextoParaReal("0,00000000000000000000001"), 1e-23);
}

TEST(NumeroTexto, LeituraEstrita)
{
    EXPECT_EQ(NumeroTexto::TextoParaReal(" 12,5 "), 12.5);
    EXPECT_EQ(NumeroTexto::TextoParaReal("+3"), 3);
    EXPECT_EQ(NumeroTexto::TextoParaReal("1E3"), 1000);
    EXPECT_EQ(NumeroTexto::TextoParaReal(",5"), 0.5);
    EXPECT_EQ(NumeroTexto::TextoParaReal("5,"), 5);
    EXPECT_EQ(NumeroTexto::TextoParaReal("-0,25"), -0.25);
    EXPECT_EQ(NumeroTexto::TextoParaReal("+,5"), 0.5);
    EXPECT_EQ(NumeroTexto::TextoParaReal("123456789012,345"), 123456789012.345);
    for (const char *ruim :
         {"", " ", "12.5", "1.234,56", "abc", "1,2,3", "1E", "--1", ",", "1 2", "-", "+,", "1,5x"})
        EXPECT_FALSE(NumeroTexto::TextoParaReal(ruim)) << ruim;
    EXPECT_THROW(NumeroTexto::TextoParaRealOuErro("x"), EConvertError);

    EXPECT_EQ(NumeroTexto::TextoParaInteiro(" 42 "), 42);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro("-7"), -7);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro("0"), 0);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro("007"), 7);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro("999999999999999999"), 999999999999999999LL);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro("9223372036854775807"), 9223372036854775807LL);
    for (const char *ruim : {"", "1,5", "12a", "-", "99999999999999999999"})
        EXPECT_FALSE(NumeroTexto::TextoParaInteiro(ruim)) << ruim;
}

// An attribute's value is read up to its NUL; any other text up to its size. Both readings agree on
// every form, and the sized one stops at its size, not at what follows.
TEST(NumeroTexto, LeituraAteONuloIgualAoTamanho)
{
    for (const char *texto : {"0",
                              "-0",
                              "1000,5",
                              "-1234,56",
                              "+3",
                              ",5",
                              "5,",
                              "+,5",
                              "007",
                              "123456789012345",
                              "1234567890123456",
                              "999999999999999999",
                              "9999999999999999999",
                              " 12,5 ",
                              "1E3",
                              "1,5E-6",
                              "",
                              " ",
                              "-",
                              "+",
                              ",",
                              "12.5",
                              "1,2,3",
                              "1 2",
                              "12a",
                              "--1",
                              "0,00000000000000000000001"}) {
        const std::string_view comTamanho(texto);
        EXPECT_EQ(NumeroTexto::TextoParaReal(texto), NumeroTexto::TextoParaReal(comTamanho)) << texto;
        EXPECT_EQ(NumeroTexto::TextoParaInteiro(texto), NumeroTexto::TextoParaInteiro(comTamanho)) << texto;
    }
    EXPECT_EQ(NumeroTexto::TextoParaReal(std::string_view("12,5x", 4)), 12.5);
    EXPECT_EQ(NumeroTexto::TextoParaInteiro(std::string_view("42x", 2)), 42);
    EXPECT_FALSE(NumeroTexto::TextoParaReal(std::string_view()));
    EXPECT_FALSE(NumeroTexto::TextoParaInteiro(std::string_view()));
}

} // namespace
} // namespace zirk

namespace zirk {
namespace {

// A number left half typed reads as the person meant it; what is no number stays none.
TEST(NumeroTexto, NumeroDigitadoPelaMetade)
{
    const std::pair<const char *, std::optional<double>> casos[] = {
        {",", 0.0},
        {"-,", 0.0},
        {",5", 0.5},
        {"-,5", -0.5},
        {"12,", 12.0},
        {"-12,", -12.0},
        {"1234,56", 1234.56},
        {"-", 0.0},
        {"", std::nullopt},
        {",,", std::nullopt},
        {"1,2,3", std::nullopt},
        {"a,", std::nullopt},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(NumeroTexto::NumeroDigitado(texto), esperado) << texto;
    // A zero is never shown with its minus.
    EXPECT_FALSE(std::signbit(*NumeroTexto::NumeroDigitado("-,")));
    EXPECT_FALSE(std::signbit(*NumeroTexto::NumeroDigitado("-")));
}

// Points are thousands separators only where such separators stand: every three digits from the comma or
// the end, after one to three digits; anywhere else ("1.5" read 15, "1.2.3" 123) they make no number.
TEST(NumeroTexto, PontosDeMilhar)
{
    const std::pair<const char *, bool> casos[] = {
        {"", true},          {"1500", true},         {"1234,56", true},  {"1.500", true},
        {"-1.500", true},    {"1.234.567,89", true}, {"999.999,", true}, {",5", true},
        {"1.5", false},      {"1.2.3", false},       {"1.50", false},    {"1.5000", false},
        {"1234.567", false}, {"12.34,5", false},     {"1,5.5", false},   {"1.", false},
        {".500", false},     {"-.500", false},       {"1..500", false},  {"1.500.", false},
        {"1.2a3", false},    {"1.500,00.0", false},
    };
    for (const auto &[texto, milhares] : casos)
        EXPECT_EQ(NumeroTexto::PontosDeMilhar(texto), milhares) << texto;
}

} // namespace
} // namespace zirk
