#include "base/text/Texto.h"
#include "base/text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

TEST(Texto, ContaECortaEmCaracteres)
{
    EXPECT_EQ(Texto::Comprimento("São João"), 8u);
    EXPECT_EQ(Texto::Copiar("São João", 0, 3), "São");
    EXPECT_EQ(Texto::Copiar("São João", 4), "João");
    EXPECT_EQ(Texto::Copiar("abc", 5, 2), "");
    EXPECT_EQ(Texto::PreencherDireita("Ação", 6), "Ação  ");
    EXPECT_EQ(Texto::PreencherEsquerda("12", 5, '0'), "00012");
    EXPECT_EQ(Texto::AjustarDireita("Conceição", 6), "Concei");
    EXPECT_EQ(Texto::AjustarDireita("Ém", 4), "Ém  ");
    EXPECT_EQ(Texto::Aparar(" \t\r x y \n"), "x y");
    EXPECT_EQ(Texto::Maiusculas("são"), "SãO");
}

// Each byte is placed at every position of a longer ASCII text, so that it falls in every place of the
// blocks the check reads at once, and at the unaligned tail.
TEST(Texto, ValidadeParaXMLEmQualquerPosicao)
{
    struct Caso
    {
        std::string bytes;
        bool valido;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"a", true},
             {"~", true},
             {"\x7F", true},
             {"\t", true},
             {"\n", true},
             {"\r", true},
             {"é", true},
             {"\xF0\x90\x80\x80", true},
             {std::string(1, '\0'), false},
             {"\x01", false},
             {"\x1F", false},
             {"\xE3", false}, // a lone lead byte
             {"\x80", false}, // a lone continuation byte
             {"\xEF\xBF\xBE", false}, // U+FFFE
             {"\xED\xA0\x80", false}, // a surrogate
             {"\xC2\x80", true}, // U+0080, the first two-byte character
             {"\xDF\xBF", true}, // U+07FF, the last
             {"\xC0\xA0", false}, // an overlong space
             {"\xC1\xBF", false}, // an overlong DEL
             {"\xC3", false}, // a two-byte lead alone
             {"\xC3\xC3\xA9", false}, // a two-byte lead followed by another lead
             {"\xC3\xA9\xA9", false}, // a continuation byte too many
             {"\xC3\xA3\xC3\xA9", true}, // two accented letters in a row
             {"\xC3\xA9\x01", false}, // an accented letter beside a control character
             {"\xE2\x82\xAC", true}, // a three-byte character (the euro sign)
         })
        for (size_t posicao = 0; posicao <= 40; ++posicao) {
            std::string texto(40, 'x');
            texto.insert(posicao, caso.bytes);
            EXPECT_EQ(Texto::EhValidoParaXML(texto), caso.valido) << posicao << " " << texto;
            // The same pass tells whether a valid text holds a tab, a line feed or a carriage return.
            bool brancos = true;
            EXPECT_EQ(Texto::EhValidoParaXML(texto, brancos), caso.valido) << posicao << " " << texto;
            if (caso.valido) {
                EXPECT_EQ(brancos, caso.bytes.find_first_of("\t\n\r") != std::string::npos)
                    << posicao << " " << texto;
            }
        }
}

// Whole lines are checked many bytes at a time: one byte from 0x80 up, at any place of a text of any
// length, makes it not ASCII.
TEST(Texto, SoAsciiEmQualquerPosicao)
{
    for (size_t tamanho = 0; tamanho <= 150; ++tamanho) {
        const std::string ascii(tamanho, '\x7F');
        EXPECT_TRUE(Texto::SoAscii(ascii)) << tamanho;
        for (size_t posicao = 0; posicao < tamanho; ++posicao) {
            std::string texto = ascii;
            texto[posicao] = '\x80';
            EXPECT_FALSE(Texto::SoAscii(texto)) << tamanho << " " << posicao;
        }
    }
}

TEST(Cp1252, IdaEVolta)
{
    const std::string utf8 = "Ação € “aspas” — Œuvre ž ÿ";
    std::string bytes = Cp1252::DeUtf8(utf8);
    EXPECT_EQ(bytes.size(), Texto::Comprimento(utf8));
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0x80); // euro sign
    EXPECT_EQ(Cp1252::ParaUtf8(bytes), utf8);
    EXPECT_EQ(Cp1252::DeUtf8("ação"), "a\xe7\xe3o");
}

TEST(Cp1252, ForaDaPaginaViraInterrogacao)
{
    EXPECT_EQ(Cp1252::DeUtf8("α→b"), "??b");
    // The five unassigned bytes come back as the control characters of the same number.
    EXPECT_EQ(Cp1252::DeUtf8(Cp1252::ParaUtf8("\x81\x8d\x8f\x90\x9d")), "\x81\x8d\x8f\x90\x9d");
}

} // namespace
} // namespace zirk
