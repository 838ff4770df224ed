// Keys typed while a menu closes: a person picks a menu's item and types on at once, before the
// program has handled the pick. While the menu is open the X server hands every key to the menu's
// window, which holds the keyboard; the keys behind the one that closes the menu reach the control that
// has the focus once it is closed, in the order typed.
#include "common/x11/TeclasX.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zirk {
namespace {

struct Fechamento
{
    const char *nome;
    // The keys that close the menu, and the text typed right behind them.
    std::vector<std::string> teclas;
    std::string texto;
};

void PrintTo(const Fechamento &fechamento, std::ostream *saida)
{
    *saida << fechamento.nome;
}

class JanelaComMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "keys go through the X server";
        m_campo = new QLineEdit;
        m_janela.setCentralWidget(m_campo);
        m_menu = m_janela.menuBar()->addMenu("&Fichas");
        m_menu->addAction("&Rural");
        m_menu->addMenu("&Atividade")->addAction("&Brasil");
        m_janela.show();
        m_janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_janela));
        m_campo->setFocus();
    }

    // Opens the menu by its key; it is open and holds the keyboard on the display.
    void AbrirMenu()
    {
        m_teclas.Pressionar("Alt+F");
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == m_menu; }));
        // The window manager and the server take their moment to map the menu and give it the keyboard.
        QTest::qWait(300);
    }

    void EsperarTexto(const std::string &texto)
    {
        const auto tamanho = static_cast<int>(texto.size());
        EXPECT_TRUE(QTest::qWaitFor([this, tamanho] { return m_campo->text().size() >= tamanho; }, 3000));
        EXPECT_EQ(m_campo->text().toStdString(), texto);
    }

    QMainWindow m_janela;
    QLineEdit *m_campo = nullptr;
    QMenu *m_menu = nullptr;
    teste::TeclasX m_teclas;
};

class TeclasAposMenu : public JanelaComMenu, public ::testing::WithParamInterface<Fechamento>
{
};

// The menu is open and holds the keyboard when the keys come; none of them is handled before the last
// has reached the display, as when the program is still busy with the first.
TEST_P(TeclasAposMenu, TextoDigitadoLogoAposFecharOMenu)
{
    AbrirMenu();
    for (const std::string &tecla : GetParam().teclas)
        m_teclas.Pressionar(tecla);
    m_teclas.Digitar(GetParam().texto);
    EsperarTexto(GetParam().texto);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Menus, TeclasAposMenu,
                         ::testing::Values(Fechamento {"ItemEscolhido", {"r"}, "FAZENDA BOA VISTA"},
                                           Fechamento {"ItemDeSubmenu", {"a", "b"}, "10"},
                                           Fechamento {
                                               "MenuFechadoSemEscolha", {"Escape", "Escape"}, "JOSE"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

using TeclasAposMenuDesfeito = JanelaComMenu;

// A menu closed and its window destroyed before the keys the server handed it are handled, as the
// menus of the main window are when they close: the keys reach the field all the same.
TEST_F(TeclasAposMenuDesfeito, TextoDigitadoComOMenuAbertoChegaAoCampo)
{
    auto *menu = new QMenu(&m_janela);
    menu->addAction("&Rural");
    menu->popup(m_janela.geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    QTest::qWait(300);
    m_teclas.Digitar("FAZENDA");
    menu->close();
    delete menu;
    EsperarTexto("FAZENDA");
}

} // namespace
} // namespace zirk
