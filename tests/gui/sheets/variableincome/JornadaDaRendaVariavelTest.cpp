// The month's Lei 11.033 withholding typed after a gain: above the tax due it is told in a box and
// stored as zero; the whole tax due is taken as typed.
#include "JornadaDasRegras.h"
#include "gui/sheets/variableincome/TFMRendaVariavel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

struct ImpostoDaLei
{
    const char *nome;
    const char *digitado;
    bool recusado;
    const char *gravado;
};

void PrintTo(const ImpostoDaLei &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

// A gain of 1.000,00 in January's common operations owes 150,00.
const ImpostoDaLei ImpostosDaLei[] = {
    {"AcimaDoDevidoViraZero", "200", true, "0"},
    {"IgualAoDevidoFica", "150", false, "150"},
};

class JornadaDaRendaVariavel : public JornadaDasRegras, public ::testing::WithParamInterface<ImpostoDaLei>
{
};

TEST_P(JornadaDaRendaVariavel, ImpostoDaLeiAcimaDoDevido)
{
    const ImpostoDaLei &caso = GetParam();
    Abrir(TFMRendaVariavel::Titulo);
    // The gain in the first market's common operations; Tab walks the other 25 market cells, the two
    // carried losses and the day-trade withholding to the law's withholding, open once tax is due.
    jornada::PercorrerAdiante({Digitado("1000", 29)});
    ASSERT_EQ(NomeDoFoco(), "meImpRendaFonteLei");
    std::vector<jornada::Passo> passos = {Digitado(caso.digitado)};
    if (caso.recusado)
        passos.push_back(Responder());
    jornada::PercorrerAdiante(passos);
    if (caso.recusado) {
        EXPECT_EQ(caixas.Textos(),
                  std::vector<std::string> {std::string(TFMRendaVariavel::LeiMaiorQueDevido) + "."});
    } else {
        EXPECT_THAT(caixas.Textos(), ::testing::IsEmpty());
    }
    SairPelaArvore();
    const auto meses = NoDisco("RendaVariaveis");
    ASSERT_FALSE(meses.empty());
    EXPECT_EQ(meses[0].at("ImpostoRendaFonteLei"), caso.gravado);
}

INSTANTIATE_TEST_SUITE_P(Valores, JornadaDaRendaVariavel, ::testing::ValuesIn(ImpostosDaLei),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
