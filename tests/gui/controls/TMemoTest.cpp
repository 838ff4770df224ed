// The description field alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TMemo.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TMemoTest : public ::testing::Test
{
protected:
    TMemoTest()
    {
        AplicacaoQt::Garantir();
        MostrarAtiva(memo);
        memo.setFocus();
    }

    void Colar(const QString &texto)
    {
        QApplication::clipboard()->setText(texto);
        memo.paste();
    }

    std::string Texto() const { return memo.Texto().toStdString(); }

    TMemo memo {10};
};

// The memo's keys, pressed on the X server.
class TMemoTeclado : public TMemoTest
{
};

// A description is one paragraph: the line breaks and tabs of a paste become blanks.
TEST_F(TMemoTest, ColagemSemQuebrasDeLinha)
{
    Colar("CASA\r\nNA\tMAR");
    EXPECT_EQ(Texto(), "CASA NA MA");
}

// A full description refuses the character typed, wherever the cursor stands, and keeps the paste
// within the room left: the text already there is never cut.
TEST_F(TMemoTeclado, CheioRecusaOQueVemDepois)
{
    teclado::Digitar("0123456789");
    memo.moveCursor(QTextCursor::Start);
    teclado::Digitar("X");
    EXPECT_EQ(Texto(), "0123456789");
    teclado::Pressionar(Qt::Key_Delete);
    Colar("ABC");
    EXPECT_EQ(Texto(), "A123456789");
    memo.selectAll();
    Colar("CASA NA PRAIA");
    EXPECT_EQ(Texto(), "CASA NA PR");
}

// Entered by Tab or Shift+Tab the whole text is selected, so that what is typed replaces it.
TEST_F(TMemoTeclado, TabSelecionaTudo)
{
    teclado::Digitar("CASA");
    memo.clearFocus();
    memo.setFocus(Qt::BacktabFocusReason);
    teclado::Digitar("SALA");
    EXPECT_EQ(Texto(), "SALA");
}

} // namespace
} // namespace zirk::teste
