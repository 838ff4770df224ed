// The line of digits alone, its keys pressed through the X server (Teclado.h).
#include "gui/controls/LinhaDeDigitos.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <ostream>

namespace zirk::teste {
namespace {

struct Colagem
{
    const char *antes; // what the line holds, selected whole when `selecionado`
    bool selecionado;
    const char *colado;
    const char *depois;
};

void PrintTo(const Colagem &colagem, std::ostream *saida)
{
    *saida << '"' << colagem.colado << "\" sobre \"" << colagem.antes << '"';
}

class LinhaDeDigitosTest : public ::testing::TestWithParam<Colagem>
{
protected:
    LinhaDeDigitosTest() { AplicacaoQt::Garantir(); }
};

// Ctrl+V takes a number copied with its punctuation as its digits, at the cursor or over the selection;
// a text with anything else, or with more digits than the line takes, is refused whole.
TEST_P(LinhaDeDigitosTest, ColagemComoAsTeclas)
{
    const Colagem &c = GetParam();
    LinhaDeDigitos linha(14);
    MostrarAtiva(linha);
    linha.setFocus();
    linha.setText(c.antes);
    if (c.selecionado)
        linha.selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(c.colado));
    teclado::Pressionar(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(linha.text().toStdString(), c.depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhaDeDigitosTest,
                         ::testing::Values(Colagem {"", false, "11.222.333/0001-81", "11222333000181"},
                                           Colagem {"", false, " 11 222 333 0001 81\n", "11222333000181"},
                                           Colagem {"999", true, "52998224725", "52998224725"},
                                           Colagem {"112", false, "22333000181", "11222333000181"},
                                           Colagem {"", false, "11.222.333/0001-8X", ""},
                                           Colagem {"", false, "112223330001811", ""},
                                           Colagem {"112", false, "223330001811", "112"},
                                           Colagem {"5", false, "R$ 1,00", "5"},
                                           Colagem {"5", false, "1,5", "5"}));

// A key that is no digit, or a digit beyond the fourteenth, is not taken.
TEST(LinhaDeDigitosTeclado, SoDigitosAteOMaximo)
{
    AplicacaoQt::Garantir();
    LinhaDeDigitos linha(14);
    MostrarAtiva(linha);
    linha.setFocus();
    teclado::Digitar("33.444.555/0001-819");
    EXPECT_EQ(linha.text().toStdString(), "33444555000181");
}

} // namespace
} // namespace zirk::teste
