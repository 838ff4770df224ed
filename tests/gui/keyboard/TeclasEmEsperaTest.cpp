#include "TeclasRecebidas.h"
#include "common/x11/TeclasX.h"
#include "gui/keyboard/TeclasAdiante.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstring>

namespace zirk {
namespace {

// A window whose field opens a box as the key "+" reaches it, the way a field opens a box as it is left;
// the box holds a field of its own and closes by Enter.
class JanelaQueAbreCaixa : public QWidget
{
public:
    JanelaQueAbreCaixa()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(campo);
        campo->installEventFilter(this);
        auto *layoutDaCaixa = new QVBoxLayout(caixa);
        layoutDaCaixa->addWidget(campoDaCaixa);
        connect(campoDaCaixa, &QLineEdit::returnPressed, caixa, &QDialog::accept);
    }

    QLineEdit *campo = new QLineEdit(this);
    QDialog *caixa = new QDialog(this);
    QLineEdit *campoDaCaixa = new QLineEdit;
    // The box also opens as the field is clicked, the way a click elsewhere leaves a field and the field
    // refuses its value.
    bool abreAoClicar = false;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != campo)
            return false;
        const bool mais
            = evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->text() == "+";
        const bool clique = evento->type() == QEvent::MouseButtonPress && abreAoClicar;
        if (!mais && !clique)
            return false;
        // A box that never got its Enter closes all the same, so that a failure ends.
        QTimer::singleShot(5000, caixa, &QDialog::reject);
        caixa->exec();
        return true;
    }
};

// The application's own keyboard logic, which it sets up on the X11 platform: the keys that wait and the
// window that takes the keyboard back as a box closes.
class TeclasEmEsperaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb")
            << "keys are pressed on the X server: the test runs on a display of the pool";
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        janela.campo->setFocus();
    }

    JanelaQueAbreCaixa janela;
    teste::TeclasX teclas;
};

// Keys typed in one burst, all read by the program before it handles the first: the key that opens the
// box, the box's own text and its Enter, then the window's text. Each reaches the window it was typed for,
// the box's once the box has the keyboard, the window's once it has it back.
TEST_F(TeclasEmEsperaTest, RajadaQueAbreEFechaUmaCaixa)
{
    teclas.Digitar("ab+cd\nef");
    EXPECT_TRUE(QTest::qWaitFor([this] { return janela.campo->text() == "abef"; }, 5000))
        << "the window's field holds '" << janela.campo->text().toStdString() << "'";
    EXPECT_EQ(janela.campoDaCaixa->text().toStdString(), "cd");
    EXPECT_EQ(janela.caixa->result(), QDialog::Accepted);
}

// A click that opens a box, and the keys typed right after it, read by the program before it handles the
// click: the keys are for the box, and reach it once it has the keyboard; those typed after its Enter reach
// the window.
TEST_F(TeclasEmEsperaTest, TeclasLogoAposUmCliqueQueAbreUmaCaixa)
{
    janela.abreAoClicar = true;
    const QPoint centro = janela.campo->mapToGlobal(janela.campo->rect().center());
    teclas.Clicar(centro.x(), centro.y());
    teclas.Digitar("cd\nef");
    EXPECT_TRUE(QTest::qWaitFor([this] { return janela.campo->text() == "ef"; }, 5000))
        << "the window's field holds '" << janela.campo->text().toStdString() << "'";
    EXPECT_EQ(janela.campoDaCaixa->text().toStdString(), "cd");
    EXPECT_EQ(janela.caixa->result(), QDialog::Accepted);
}

// A window with a work of its own to cancel takes, of the keys a person types on the X server while it
// works, Esc, the modifiers and a key held with Alt, each once and in order; the other keys wait for the box
// the work ends with. The hold below Qt and the one above it read one table of those keys: a key the one lets
// through and the other holds would reach the window late, or never.
TEST_F(TeclasEmEsperaTest, JanelaEmTrabalhoTomaEscEMnemonicos)
{
    TeclasRecebidas doCampo {*janela.campo};
    {
        const TeclasAdiante trabalho(janela);
        teclas.Pressionar("Escape");
        teclas.Digitar("a");
        teclas.Pressionar("Alt+G");
        teclas.Pressionar("Return");
        teclas.Pressionar("Ctrl+B");
        teclas.Pressionar("Escape");
        // Until the last Esc has come: a key let through that should have waited comes before it.
        static_cast<void>(QTest::qWaitFor([&] { return doCampo.teclas.ends_with("Ctrl Esc"); }, 5000));
    }
    EXPECT_EQ(doCampo.teclas, "Esc Alt Alt+G Ctrl Esc");
}

// Asks the window manager to activate the window, as Qt asks it for a window it shows: the message goes to
// the root window, and comes back to the program too.
void PedirAtivacao(QWidget &janela)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *conexao = x11->connection();
    const char nome[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atomo = xcb_intern_atom_reply(
        conexao, xcb_intern_atom(conexao, false, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    ASSERT_NE(atomo, nullptr);
    xcb_client_message_event_t pedido {};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = static_cast<xcb_window_t>(janela.winId());
    pedido.type = atomo->atom;
    pedido.data.data32[0] = 1;
    free(atomo);
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data->root;
    xcb_send_event(conexao, false, raiz,
                   XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&pedido));
    xcb_flush(conexao);
}

// A box shown and closed before the window manager acted on its request to be activated: the request,
// coming back to the program once the box is gone, leaves the keyboard where it is, and the keys typed
// then reach the window that holds it, not the hidden box.
TEST_F(TeclasEmEsperaTest, PedidoDeAtivacaoDeCaixaJaFechadaNaoTomaAsTeclas)
{
    TeclasRecebidas daCaixa {*janela.caixa};
    PedirAtivacao(*janela.caixa);
    teclas.Digitar("x");
    EXPECT_TRUE(QTest::qWaitFor([this] { return janela.campo->text() == "x"; }, 5000))
        << "the window's field holds '" << janela.campo->text().toStdString() << "'";
    EXPECT_EQ(daCaixa.teclas, "");
    EXPECT_NE(QGuiApplication::focusWindow(), janela.caixa->windowHandle());
}

} // namespace
} // namespace zirk
