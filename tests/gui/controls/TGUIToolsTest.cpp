/*
 * Fills code boxes with the rows the fixture's fachada supplies and checks what they hold, then
 * paints cells into an image and checks single pixels. The fill tests call the same function twice
 * on one box, since what happens to rows already there differs from one list to another. The bevel
 * label's test uses no fixture and sets up the application itself.
 */
#include "gui/controls/TGUITools.h"
#include "AmbienteOperacoes.h"
#include "gui/controls/TBevelLabel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using TGUIToolsTest = AmbienteOperacoes;

// Reads a column in row order, so one comparison checks the count, the order and the text.
std::vector<std::string> Coluna(const TGridBox &caixa, int coluna)
{
    std::vector<std::string> celulas;
    for (int i = 0; i < caixa.Count(); ++i)
        celulas.push_back(caixa.GetCell(i, coluna));
    return celulas;
}

// The municipalities of a state are the rows between its header and the next one, name first.
TEST_F(TGUIToolsTest, MunicipiosDoEstado)
{
    TGridBox caixa;
    TGUITools::PreencherMunicipios(caixa, "SP", 200, 50, *fachada);
    EXPECT_EQ(Coluna(caixa, 0), (std::vector<std::string> {"Campinas", "São Paulo"}));
    EXPECT_EQ(Coluna(caixa, 1), (std::vector<std::string> {"6291", "7107"}));
    // The same box is filled again: the two rows of SP must go, so this list is not kept once
    // filled.
    TGUITools::PreencherMunicipios(caixa, "AC", 200, 50, *fachada);
    EXPECT_EQ(caixa.Count(), 0) << "a state without a run";
}

// A box already filled is kept; the banks are read again every time.
TEST_F(TGUIToolsTest, PreencheUmaVezSalvoBancos)
{
    TGridBox caixa;
    TGUITools::PreencherTipoBens(caixa, 30, 400, *fachada);
    const int linhas = caixa.Count();
    ASSERT_GT(linhas, 0);
    EXPECT_EQ(caixa.ColWidth(1), 400);
    TGUITools::PreencherTipoBens(caixa, 30, 400, *fachada);
    EXPECT_EQ(caixa.Count(), linhas);
    EXPECT_EQ(caixa.GetCell(caixa.IndexOfCell(0, "61"), 1), "Depósito em conta corrente no País");
    TGridBox bancos;
    TGUITools::PreencherBancos(bancos, 30, 300, *fachada);
    const int quantos = bancos.Count();
    TGUITools::PreencherBancos(bancos, 30, 300, *fachada);
    // An equal count shows that the second reading replaces the rows and does not append to them.
    EXPECT_EQ(bancos.Count(), quantos);
    EXPECT_TRUE(TGUITools::EhUF("SP"));
    EXPECT_FALSE(TGUITools::EhUF("sp"));
}

// The header row is blue with white text; the total's caption is bold.
TEST_F(TGUIToolsTest, CelulaDosMeses)
{
    QImage imagem(80, 40, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter pintor(&imagem);
        TGUITools::DesenharCelulaMeses(pintor, QRect(0, 0, 80, 20), 3, 1, 0, "Valor", false);
        TGUITools::DesenharCelulaMeses(pintor, QRect(0, 20, 80, 20), 3, 1, 5, "12,00", false);
    }
    EXPECT_EQ(imagem.pixelColor(40, 18), QColor(Qt::blue));
    EXPECT_EQ(imagem.pixelColor(5, 30), QColor(Qt::white)) << "a value cell keeps the window background";
}

TEST(TBevelLabelTest, RotuloDentroDasBordas)
{
    // A widget can't be built before the application object exists.
    AplicacaoQt::Garantir();
    TBevelLabel rotulo;
    rotulo.show();
    rotulo.SetBordas(4, 3);
    rotulo.resize(200, 30);
    // Each border is taken off both sides: 200 - 2*4 = 192 wide, 30 - 2*3 = 24 high.
    EXPECT_EQ(rotulo.BLabel()->geometry(), QRect(4, 3, 192, 24));
    rotulo.SetTexto(std::string("1.234,56"));
    EXPECT_EQ(rotulo.Texto().toStdString(), "1.234,56");
}

} // namespace
} // namespace zirk::teste
