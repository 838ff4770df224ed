#include "printing/kit/FonteMedida.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/FonteDaComposicao.h"
#include "printing/kit/Compositor.h"
#include "printing/kit/DisposicaoTexto.h"
#include "printing/kit/PintorRelatorio.h"

#include <QBuffer>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zirk::relatorio {
namespace {

// A font of the report on the page it is composed on.
class FonteMedidaTest : public testing::TestWithParam<bool>
{
protected:
    // The height laid out, breaking at that width.
    double AlturaDisposta(const std::string &texto, double largura, bool quebra)
    {
        return DisposicaoTexto(QString::fromStdString(texto), medida->Fonte(), &pagina, largura,
                               Alinhamento::Esquerda, quebra)
            .Altura();
    }

    double UmaLinha() { return AlturaDisposta("0", -1, false); }

    teste::FonteDaComposicao composicao {GetParam()};
    QPdfWriter &pagina = composicao.Pagina();
    const FonteMedida *medida = &composicao.Medida();
};

// Every answer is the height the text is laid out into: a text grown letter by letter in a width
// that it comes to overflow, broken and not.
TEST_P(FonteMedidaTest, AlturaSemDisporEhADaDisposicao)
{
    const double largura = 20 * UmaLinha();
    std::string texto;
    int respondidas = 0;
    for (const std::string palavra :
         {"Ação ", "de ", "Descrição ", "ÁÉÍÓÚ ", "ñ ", "WWWW ", "0,00 ", "mmm "}) {
        for (int vez = 0; vez < 4; ++vez) {
            texto += palavra;
            for (const bool quebra : {true, false}) {
                const std::optional<double> altura = medida->AlturaNumaLinha(texto, largura, quebra);
                if (altura) {
                    ++respondidas;
                    EXPECT_EQ(*altura, AlturaDisposta(texto, largura, quebra)) << texto << " " << quebra;
                }
            }
        }
    }
    // Without breaking, any text of these letters is one line; breaking, the short ones are.
    EXPECT_GT(respondidas, 32);
    EXPECT_GT(AlturaDisposta(texto, largura, true), 2 * UmaLinha());
    EXPECT_FALSE(medida->AlturaNumaLinha(texto, largura, true));
    EXPECT_EQ(medida->AlturaNumaLinha("", largura, true), AlturaDisposta("", largura, true));
}

// A line break of its own, or a letter beyond ÿ (which another font may draw, in lines of another
// height), leaves the answer to the layout.
TEST_P(FonteMedidaTest, SoLetrasDaFonteNumaLinha)
{
    for (const std::string texto : {"duas\nlinhas", "tab\tulado", "€ 10,00", "seta →", "\x7f", "fim \xc3"})
        EXPECT_FALSE(medida->AlturaNumaLinha(texto, 1e6, false)) << texto;
    EXPECT_TRUE(medida->AlturaNumaLinha("São João, nº 1º ª «x» ÿ", 1e6, false));
}

INSTANTIATE_TEST_SUITE_P(NormalENegrito, FonteMedidaTest, testing::Bool());

} // namespace
} // namespace zirk::relatorio
