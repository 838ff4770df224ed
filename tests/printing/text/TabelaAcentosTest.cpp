#include "printing/text/TabelaAcentos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zirk {
namespace {

// The 50 letters of the table, in its order.
const std::string Letras = "çâêîôûãõáéíóúàèìòùäëïöü"
                           "ÇÂÊÎÔÛÃÕÁÉÍÓÚÀÈÌÒÙÄËÏÖÜ"
                           "ñÑªº";

struct CasoModo
{
    const char *nome;
    TabelaAcentos::Modo modo;
    std::string esperado;
};

// Named in the test list, not dumped as bytes.
void PrintTo(const CasoModo &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class TabelaAcentosModos : public ::testing::TestWithParam<CasoModo>
{
};

TEST_P(TabelaAcentosModos, ConverteAsCinquentaLetras)
{
    EXPECT_EQ(TabelaAcentos::Converter(Letras, GetParam().modo), GetParam().esperado);
}

// The literals are split where a hex escape would otherwise swallow the letter that follows.
INSTANTIATE_TEST_SUITE_P(
    TabelaAcentos, TabelaAcentosModos,
    ::testing::Values(CasoModo {"SemAcento", TabelaAcentos::Modo::SemAcento,
                                "caeiouaoaeiouaeiouaeiou"
                                "CAEIOUAOAEIOUAEIOUAEIOU"
                                "nN.."},
                      CasoModo {"ComAcento", TabelaAcentos::Modo::ComAcento,
                                "\x87\x83\x88\x8C\x93\x96"
                                "a\b~o\b~"
                                "\xA0\x82\xA1\xA2\xA3\x85\x8A\x8D\x95\x97\x84\x89\x8B\x94\x81\x80"
                                "A\b^E\b^I\b^O\b^U\b^A\b~O\b~A\b'"
                                "\x90"
                                "I\b'O\b'U\b'A\b`E\b`I\b`O\b`U\b`"
                                "\x8E"
                                "E\b\"I\b\"O\b\"U\b\""
                                "\xA4\xA5\xA6\xA7"},
                      CasoModo {"Base", TabelaAcentos::Modo::Base,
                                "c\b,a\b^e\b^i\b^o\b^u\b^a\b~o\b~a\b'e\b'i\b'o\b'u\b'a\b`e\b`i\b`o\b`u\b`"
                                "a\b\"e\b\"i\b\"o\b\"u\b\""
                                "C\b,A\b^E\b^I\b^O\b^U\b^A\b~O\b~A\b'E\b'I\b'O\b'U\b'A\b`E\b`I\b`O\b`U\b`"
                                "A\b\"E\b\"I\b\"O\b\"U\b\""
                                "n\b~N\b~.."}),
    [](const ::testing::TestParamInfo<CasoModo> &caso) { return caso.param.nome; });

TEST(TabelaAcentos, ModoPeloNome)
{
    EXPECT_EQ(TabelaAcentos::ModoDe("S/ACENTO"), TabelaAcentos::Modo::SemAcento);
    EXPECT_EQ(TabelaAcentos::ModoDe("C/ACENTO"), TabelaAcentos::Modo::ComAcento);
    EXPECT_EQ(TabelaAcentos::ModoDe("BASE"), TabelaAcentos::Modo::Base);
    // Anything else prints without accents, also the right names in another case.
    EXPECT_EQ(TabelaAcentos::ModoDe(""), TabelaAcentos::Modo::SemAcento);
    EXPECT_EQ(TabelaAcentos::ModoDe("c/acento"), TabelaAcentos::Modo::SemAcento);
    EXPECT_EQ(TabelaAcentos::ModoDe("Base"), TabelaAcentos::Modo::SemAcento);
}

TEST(TabelaAcentos, OutrosCaracteresSaemNaPaginaDoWindows)
{
    EXPECT_EQ(TabelaAcentos::Converter("AÇÃO", TabelaAcentos::Modo::SemAcento), "ACAO");
    EXPECT_EQ(TabelaAcentos::Converter("é ã", TabelaAcentos::Modo::ComAcento), "\x82 a\b~");
    // Letters outside the table keep their code page 1252 byte in every mode; what the code page
    // lacks prints as '?'.
    for (auto modo :
         {TabelaAcentos::Modo::SemAcento, TabelaAcentos::Modo::ComAcento, TabelaAcentos::Modo::Base})
        EXPECT_EQ(TabelaAcentos::Converter("ý€ß§→1", modo), "\xFD\x80\xDF\xA7?1");
}

} // namespace
} // namespace zirk
