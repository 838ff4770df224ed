// The record navigator alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TZirkNavigator.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using N = TZirkNavigator;

class TZirkNavigatorTest : public ::testing::Test
{
protected:
    TZirkNavigatorTest()
    {
        AplicacaoQt::Garantir();
        navegador.SetVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete});
        navegador.show();
    }

    std::vector<int> Larguras() const
    {
        std::vector<int> larguras;
        for (int i = 0; i < 6; ++i)
            larguras.push_back(navegador.Botao(static_cast<N::TNavigateBtn>(i))->width());
        return larguras;
    }

    TZirkNavigator navegador;
};

struct Largura
{
    int pedida;
    int obtida;
    std::vector<int> botoes;
};

// The buttons share the width; a width below the minimum is raised; pixels left over go to buttons
// spread along the strip.
TEST_F(TZirkNavigatorTest, BotoesDividemALargura)
{
    for (const Largura &caso :
         {Largura {198, 198, {33, 33, 33, 33, 33, 33}}, Largura {100, 120, {20, 20, 20, 20, 20, 20}},
          Largura {200, 200, {33, 34, 33, 33, 34, 33}}}) {
        navegador.resize(caso.pedida, 25);
        EXPECT_EQ(navegador.width(), caso.obtida) << caso.pedida;
        EXPECT_EQ(Larguras(), caso.botoes) << caso.pedida;
    }
}

TEST_F(TZirkNavigatorTest, CliqueSoAnunciaEHabilitacaoEDeTodos)
{
    std::vector<N::TNavigateBtn> anunciados;
    QObject::connect(&navegador, &N::Antes, [&](N::TNavigateBtn botao) { anunciados.push_back(botao); });
    navegador.Botao(N::nbInsert)->click();
    navegador.Botao(N::nbPrior)->click();
    EXPECT_EQ(anunciados, (std::vector<N::TNavigateBtn> {N::nbInsert, N::nbPrior}));
    navegador.setEnabled(false);
    for (int i = 0; i < N::QuantidadeBotoes; ++i)
        EXPECT_FALSE(navegador.Botao(static_cast<N::TNavigateBtn>(i))->isEnabled());
    navegador.setEnabled(true);
    for (int i = 0; i < N::QuantidadeBotoes; ++i)
        EXPECT_TRUE(navegador.Botao(static_cast<N::TNavigateBtn>(i))->isEnabled());
}

TEST_F(TZirkNavigatorTest, DicasDasSeisPrimeiras)
{
    navegador.SetHints({"Primeiro bem", "Bem anterior", "", "Último bem", "Novo bem", "Excluir bem"});
    EXPECT_EQ(navegador.Botao(N::nbFirst)->toolTip().toStdString(), "Primeiro bem");
    EXPECT_TRUE(navegador.Botao(N::nbNext)->toolTip().isEmpty());
    EXPECT_EQ(navegador.Botao(N::nbDelete)->toolTip().toStdString(), "Excluir bem");
    EXPECT_TRUE(navegador.Botao(N::nbRefresh)->toolTip().isEmpty());
}

// The navigator's keys, pressed on the X server.
class TZirkNavigatorTeclado : public TZirkNavigatorTest
{
};

// The arrows move the marker among the visible buttons, and past them to the end buttons.
TEST_F(TZirkNavigatorTeclado, SetasEEspaco)
{
    MostrarAtiva(navegador);
    navegador.setFocus();
    std::vector<N::TNavigateBtn> anunciados;
    QObject::connect(&navegador, &N::Antes, [&](N::TNavigateBtn botao) { anunciados.push_back(botao); });
    for (int i = 0; i < 5; ++i)
        teclado::Pressionar(Qt::Key_Right);
    EXPECT_EQ(navegador.BotaoFocado(), N::nbDelete);
    teclado::Pressionar(Qt::Key_Right);
    EXPECT_EQ(navegador.BotaoFocado(), N::nbRefresh);
    for (int i = 0; i < 7; ++i)
        teclado::Pressionar(Qt::Key_Left);
    EXPECT_EQ(navegador.BotaoFocado(), N::nbFirst);
    teclado::Pressionar(Qt::Key_Space);
    EXPECT_EQ(anunciados, std::vector<N::TNavigateBtn> {N::nbFirst});
}

} // namespace
} // namespace zirk::teste
