// The cell editor alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TEditorCelula.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/TXStringGrid.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace zirk::teste {

namespace {

// A grid whose middle column edits through a text editor, the editor always shown, and a field
// beside it in the same window.
class TEditorCelulaTest : public ::testing::Test
{
protected:
    TEditorCelulaTest()
    {
        AplicacaoQt::Garantir();
        grade.SetColCount(3);
        grade.SetRowCount(4);
        grade.SetCells(1, 1, "antes");
        grade.Columns()[1].SetEditor(&editor);
        grade.SetEditing(true);
        grade.SetAlwaysShowEditor(true);
        grade.setParent(&janela);
        fora.setParent(&janela);
        grade.setGeometry(0, 0, 300, 200);
        fora.setGeometry(0, 210, 100, 20);
        janela.resize(300, 240);
        MostrarAtiva(janela);
        grade.setCurrentCell(1, 1);
        QObject::connect(&editor, &TEditorCelula::Terminou,
                         [this](int tecla, Qt::KeyboardModifiers) { teclas.push_back(tecla); });
    }

    QLineEdit *Linha() { return editor.Linha(); }

    std::vector<int> teclas;
    QWidget janela;
    TXStringGrid grade;
    TEditorCelula editor;
    QLineEdit fora;
};

// The grid taking the focus shows the editor on the current cell with its text.
TEST_F(TEditorCelulaTest, FocoNaGradeMostraOEditor)
{
    grade.setFocus();
    ASSERT_TRUE(editor.Editando());
    EXPECT_TRUE(Linha()->isVisible());
    EXPECT_TRUE(Linha()->hasFocus());
    EXPECT_EQ(Linha()->text().toStdString(), "antes");
}

// Enter writes the text into the cell and announces the key; Escape gives the line the cell's text back,
// selected, and the editing goes on; the focus leaving the line writes it too.
TEST_F(TEditorCelulaTest, TeclasEFocoTerminamAEdicao)
{
    grade.setFocus();
    teclas.clear();
    Linha()->setText("novo");
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_EQ(grade.Cells(1, 1).toStdString(), "novo");
    EXPECT_EQ(teclas, std::vector<int>({Qt::Key_Return}));

    fora.setFocus();
    grade.setFocus();
    Linha()->setText("desfeito");
    teclado::Esc();
    EXPECT_EQ(grade.Cells(1, 1).toStdString(), "novo");
    EXPECT_TRUE(editor.Editando());
    EXPECT_TRUE(Linha()->hasFocus());
    EXPECT_EQ(Linha()->text().toStdString(), "novo");
    EXPECT_EQ(Linha()->selectedText().toStdString(), "novo");

    fora.setFocus();
    grade.setFocus();
    Linha()->setText("ao sair");
    fora.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(grade.Cells(1, 1).toStdString(), "ao sair");
    EXPECT_FALSE(Linha()->isVisible());
    EXPECT_EQ(teclas.back(), 0);
}

// A grid closed while its line is being edited takes the line with it. The line's last events (the
// focus it loses as it goes) reach the editor from an object that is a line no more: they end no
// editing and announce nothing.
TEST_F(TEditorCelulaTest, GradeDestruidaDuranteAEdicao)
{
    TEditorCelula outroEditor;
    std::vector<int> terminadas;
    QObject::connect(&outroEditor, &TEditorCelula::Terminou,
                     [&](int tecla, Qt::KeyboardModifiers) { terminadas.push_back(tecla); });
    auto *outra = new TXStringGrid(&janela);
    outra->SetColCount(2);
    outra->SetRowCount(2);
    outra->Columns()[1].SetEditor(&outroEditor);
    outra->SetEditing(true);
    outra->SetAlwaysShowEditor(true);
    outra->setGeometry(0, 0, 200, 100);
    outra->show();
    outra->setCurrentCell(1, 1);
    outra->setFocus();
    ASSERT_TRUE(outroEditor.Editando());
    ASSERT_TRUE(outroEditor.Linha()->hasFocus());

    delete outra;
    EXPECT_TRUE(terminadas.empty());
    EXPECT_FALSE(outroEditor.Editando());
}

} // namespace
} // namespace zirk::teste
