// The Alt letters of the main window as a person meets them: with each sheet of either model shown, every
// letter is one control's (the menu bar's titles, the sheet's buttons, answers, groups, tabs and labelled
// fields), and within each menu, every letter one item's. A letter two of them share only moves between
// them, and the keys typed next reach the wrong one.
#include "AmbienteFicha.h"
#include "gui/keyboard/LetrasDeAlt.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using LetrasDaJanelaPrincipal = AmbienteFicha;

// Every letter several items of one menu, or of the menus inside it, share.
void ConferirMenu(const QMenu &menu)
{
    SCOPED_TRACE(menu.title().toStdString());
    EXPECT_TRUE(LetrasDeAlt::RepetidasNoMenu(menu).isEmpty())
        << LetrasDeAlt::RepetidasNoMenu(menu).join("; ").toStdString();
    for (const QAction *item : menu.actions())
        if (item->menu())
            ConferirMenu(*item->menu());
}

TEST_F(LetrasDaJanelaPrincipal, CadaFichaUmaLetraPorControle)
{
    for (bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        Abrir(completa);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        CadaFichaDaArvore([&](TFrameGenerico &, const std::string &nome) {
            EXPECT_TRUE(LetrasDeAlt::Repetidas(*janela).isEmpty())
                << nome << ": " << LetrasDeAlt::Repetidas(*janela).join("; ").toStdString();
        });
    }
}

TEST_F(LetrasDaJanelaPrincipal, CadaMenuUmaLetraPorItem)
{
    Abrir(true);
    MostrarAtiva(*janela);
    int menus = 0;
    for (const QAction *titulo : janela->menuBar()->actions())
        if (titulo->menu()) {
            ++menus;
            ConferirMenu(*titulo->menu());
        }
    EXPECT_GE(menus, 5);
}

} // namespace
} // namespace zirk::teste
