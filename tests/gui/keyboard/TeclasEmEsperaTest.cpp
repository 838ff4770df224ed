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

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != campo || evento->type() != QEvent::KeyPress
            || static_cast<QKeyEvent *>(evento)->text() != "+")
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
        QTest::qWaitFor([&] { return doCampo.teclas.ends_with("Ctrl Esc"); }, 5000);
    }
    EXPECT_EQ(doCampo.teclas, "Esc Alt Alt+G Ctrl Esc");
}

} // namespace
} // namespace zirk
