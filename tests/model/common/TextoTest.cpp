/*
 * Checks that Texto counts, cuts and pads by character although the text is UTF-8, and that Cp1252
 * converts such text to one byte per character and back.
 */
#include "model/common/Texto.h"
#include "model/common/Cp1252.h"

#include <gtest/gtest.h>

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
    // Uppercasing touches unaccented letters only, so 'ã' stays as it is.
    EXPECT_EQ(Texto::Maiusculas("são"), "SãO");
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
    // Each unmapped character gives one '?', however many bytes it takes in UTF-8.
    EXPECT_EQ(Cp1252::DeUtf8("α→b"), "??b");
    // The five unassigned bytes come back as the control characters of the same number.
    EXPECT_EQ(Cp1252::DeUtf8(Cp1252::ParaUtf8("\x81\x8d\x8f\x90\x9d")), "\x81\x8d\x8f\x90\x9d");
}

} // namespace
} // namespace zirk
