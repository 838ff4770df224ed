#include "printing/common/EnderecoImpresso.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(EnderecoImpresso, TipoLogradouroComSoAPrimeiraMaiuscula)
{
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro("AVENIDA"), "Avenida");
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro("rua"), "Rua");
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro(""), "");
}

// Eight digits print alike in both forms; a shorter code (a ZIP abroad) keeps in the text layout
// each mark its length reaches, and in the report only a mark that a character follows.
TEST(EnderecoImpresso, CepNasDuasFormas)
{
    struct Caso
    {
        const char *cep, *noTexto, *noRelatorio;
    };
    for (const Caso &c : {Caso {"", "", ""}, Caso {"70040906", "70.040-906", "70.040-906"},
                          Caso {"10001", "10.001-", "10.001"}, Caso {"12", "12.", "12"},
                          Caso {"1234567", "12.345-67", "12.345-67"}}) {
        EXPECT_EQ(EnderecoImpresso::FormatarCep(c.cep), c.noTexto) << c.cep;
        EXPECT_EQ(EnderecoImpresso::FormatarCepNoRelatorio(c.cep), c.noRelatorio) << c.cep;
    }
}

} // namespace
} // namespace zirk
