#include "gui/TeclasEmEspera.h"
#include "common/x11/TeclasX.h"
#include "gui/AtivacaoAposCaixa.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include <memory>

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

class TeclasEmEsperaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb")
            << "keys are pressed on the X server: the test runs on a display of the pool";
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        espera = std::make_unique<TeclasEmEspera>(*x11->connection());
        qApp->installNativeEventFilter(espera.get());
        ativacao.ReterTeclasCom(espera.get());
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        janela.campo->setFocus();
    }

    void TearDown() override
    {
        ativacao.ReterTeclasCom(nullptr);
        if (espera)
            qApp->removeNativeEventFilter(espera.get());
    }

    std::unique_ptr<TeclasEmEspera> espera;
    AtivacaoAposCaixa ativacao;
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

} // namespace
} // namespace zirk
