/*
 * Pins how numbers, money values and free text are turned into their written form. The first tests
 * compare single inputs with literal results. The last two use the converters as their own
 * reference: a text is converted character by character, the pieces are joined, and converting the
 * whole text at once must give the same string. Those two therefore prove consistency only, and
 * the literal cases are what fix the right result for a character.
 */
#include "model/common/Formatador.h"
#include "base/text/Texto.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(Formatador, NumerosDeInscricao)
{
    // The mask has 11 fixed places: punctuation already there is dropped first, missing digits
    // leave blanks (9 digits end in "-  ") and digits past the eleventh are cut.
    EXPECT_EQ(Formatador::FormatarCPF("12345678909"), "123.456.789-09");
    EXPECT_EQ(Formatador::FormatarCPF("123.456.789-09"), "123.456.789-09");
    EXPECT_EQ(Formatador::FormatarCPF("123456789"), "123.456.789-  ");
    EXPECT_EQ(Formatador::FormatarCPF("1234567890999"), "123.456.789-09");
    EXPECT_EQ(Formatador::FormatarCNPJ("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(Formatador::FormatarCNPJ("12.345.678/0001-95"), "12.345.678/0001-95");
    // The count of digits picks the mask, 11 for CPF and 14 for CNPJ; "12.3" has three, so its
    // digits come back bare.
    EXPECT_EQ(Formatador::FormatarNI("123.456.789-09"), "123.456.789-09");
    EXPECT_EQ(Formatador::FormatarNI("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(Formatador::FormatarNI("12.3"), "123");
}

TEST(Formatador, Valores)
{
    EXPECT_EQ(Formatador::FormatarValor(1234567.891), "1.234.567,89");
    EXPECT_EQ(Formatador::FormatarValor(0), "0,00");
    // The double nearest to 0.005 lies slightly above it, so it rounds away from zero to 0,01,
    // while 1.005 below is stored under the half and rounds down.
    EXPECT_EQ(Formatador::FormatarValor(-0.005), "-0,01");
    EXPECT_EQ(Formatador::FormatarValor(99999999999.99), "99.999.999.999,99");
    EXPECT_EQ(Formatador::FormatarValor4Casas(1.23456), "1,2346");
    // Rounded once, on the stored value: 1.005 is 1.00499999..., 2.00005 is 2.0000499999...
    EXPECT_EQ(Formatador::FormatarValor(1.005), "1,00");
    EXPECT_EQ(Formatador::FormatarValor(-1.005), "-1,00");
    EXPECT_EQ(Formatador::FormatarValor4Casas(2.00005), "2,0000");
    EXPECT_EQ(Formatador::FormatarValor(12345678901234.56), "12.345.678.901.234,56");
    // Digits and the decimal comma stay, the rest goes. No digits at all, or a second comma, gives
    // "0,00". The signed variant keeps a leading minus but answers "0,00" to one in the middle.
    EXPECT_EQ(Formatador::LimparValor("R$ 1.234,56"), "1234,56");
    EXPECT_EQ(Formatador::LimparValor("-12"), "12");
    EXPECT_EQ(Formatador::LimparValor("abc"), "0,00");
    EXPECT_EQ(Formatador::LimparValor("1,2,3"), "0,00");
    EXPECT_EQ(Formatador::LimparValorComSinal("-1.234,5"), "-1234,5");
    EXPECT_EQ(Formatador::LimparValorComSinal("1-2"), "0,00");
}

TEST(Formatador, NormalizarTexto)
{
    EXPECT_EQ(Formatador::NormalizarTexto("São João"), "SAO JOAO");
    EXPECT_EQ(Formatador::NormalizarTexto("Conceição-Açu"), "CONCEICAO-ACU");
    // A refused character becomes one blank instead of vanishing, so the quote after the space
    // leaves two blanks before X.
    EXPECT_EQ(Formatador::NormalizarTexto("D'Ávila \"x\""), "D AVILA  X ");
    EXPECT_EQ(Formatador::NormalizarTexto("1ª e 2º ¢ Ÿý"), "1A E 2O C YY");
    EXPECT_EQ(Formatador::NormalizarTexto("a=b[c]\\^`{|}~"), "A B C        ");
    EXPECT_EQ(Formatador::NormalizarTexto("Øß×€α"), "     ");
    EXPECT_EQ(Formatador::NormalizarTexto("!#$%&()*+,-./:;<>?@_"), "!#$%&()*+,-./:;<>?@_");
    // Length is counted in characters, not bytes: "São João" takes 10 bytes in UTF-8 and its
    // result 8, yet both have 8 characters.
    for (const char *t : {"São João", "D'Ávila", "Øß", "αβγ"})
        EXPECT_EQ(Texto::Comprimento(Formatador::NormalizarTexto(t)), Texto::Comprimento(t)) << t;
}

TEST(Formatador, TrocarInvalidos)
{
    // Unlike NormalizarTexto, this keeps case and accents, and only the characters it refuses turn
    // into blanks.
    EXPECT_EQ(Formatador::TrocarInvalidos("José D'Ávila"), "José D Ávila");
    EXPECT_EQ(Formatador::TrocarInvalidos("ªº¢Ÿ ~ß"), "ªº¢Ÿ   ");
    EXPECT_EQ(Formatador::TrocarInvalidos("Rua 7, nº 10"), "Rua 7, nº 10");
}

// Whole lines are converted many bytes at a time: every ASCII character must come out of a long
// text, at any place in it and beside an accented letter, as it comes out alone.
TEST(Formatador, TextoLongoConverteCadaCaractereComoSozinho)
{
    for (auto converter : {&Formatador::NormalizarTexto, &Formatador::TrocarInvalidos})
        for (int c = 1; c < 0x80; ++c) {
            const std::string sozinho = converter(std::string(1, static_cast<char>(c)));
            for (const size_t tamanho : {16u, 17u, 31u, 40u}) {
                const std::string longo(tamanho, static_cast<char>(c));
                std::string esperado;
                for (size_t i = 0; i < tamanho; ++i)
                    esperado += sozinho;
                EXPECT_EQ(converter(longo), esperado) << c << " " << tamanho;
                // The accented letter in front takes two bytes, so the same run is also converted
                // from a shifted start.
                EXPECT_EQ(converter("É" + longo + "é"), converter("É") + esperado + converter("é"))
                    << c << " " << tamanho;
            }
        }
}

// A text of every length, with an accented letter at every place, must come out as its characters
// one by one, whether its blocks are cut by the letter or by the text's end, and also when written
// over the room of a longer text.
TEST(Formatador, FimDoTextoConvertidoNoLugarDeCadaCaractere)
{
    // The 15 characters mix letters, digits and refused signs; since 15 is not a power of two, the
    // repeating pattern falls differently in each successive block.
    const std::string letras = "aZ9 _=b'q\"x,Y~m";
    for (auto converter : {&Formatador::NormalizarTexto, &Formatador::TrocarInvalidos})
        for (size_t tamanho = 0; tamanho <= 40; ++tamanho)
            for (size_t acento = 0; acento <= tamanho; ++acento) {
                std::string texto;
                std::string esperado;
                for (size_t i = 0; i < tamanho; ++i) {
                    const std::string caractere
                        = i == acento ? "ç" : std::string(1, letras[i % letras.size()]);
                    texto += caractere;
                    esperado += converter(caractere);
                }
                EXPECT_EQ(converter(texto), esperado) << texto;
                if (converter == &Formatador::NormalizarTexto) {
                    // 60 bytes exceed the longest result, 40, so a '#' left at the end would show
                    // that the target was not shortened.
                    std::string sobre(60, '#');
                    Formatador::NormalizarTextoEm(texto, sobre);
                    EXPECT_EQ(sobre, esperado) << texto;
                }
            }
}

} // namespace
} // namespace zirk
