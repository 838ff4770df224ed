// The grid alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TXStringGrid.h"
#include "AmbienteJanela.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/calculator/TfrmCalculadora.h"
#include "gui/controls/ECellEditorError.h"
#include "gui/controls/TCellEditor.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zirk::teste {
namespace {

using Mudanca = std::array<int, 4>;

// An editor that only records what the grid asks of it.
class EditorDeTeste : public TCellEditor
{
public:
    using TCellEditor::TCellEditor;
    // The character is read during this call because the grid forgets it afterwards: the keyboard
    // test finds '5' here and a null character in the grid once the editing has begun.
    void BeginEdit() override
    {
        chamadas.push_back("inicio");
        caractere = Grid()->UltimoCaractere();
    }
    void MouseDown(QMouseEvent *) override { chamadas.push_back("mouse"); }
    // The rectangle is stored instead of being logged in chamadas, so placing the editor does not
    // disturb the exact call sequences the tests compare.
    void SetBounds(const QRect &retangulo) override { lugar = retangulo; }
    void EndEdit() override { chamadas.push_back("fim"); }

    // Calls in the order received; a complete editing started from the keyboard and ended by a
    // click elsewhere reads "inicio", "fim".
    std::vector<std::string> chamadas;
    QRect lugar;
    QChar caractere;
};

// A shown and focused grid of three columns (0 to 2) and six rows, so that the data cells run from
// (0, 1) to (2, 5). The expected cells in the tests depend on these sizes.
class TXStringGridTest : public ::testing::Test
{
protected:
    TXStringGridTest()
    {
        AplicacaoQt::Garantir();
        // The name matters: the error for an editor taken by a second grid quotes it.
        grade.setObjectName("grdTeste");
        grade.SetColCount(3);
        grade.SetRowCount(6); // the header and five data rows
        grade.resize(400, 300);
        MostrarAtiva(grade);
        grade.setFocus();
        // Qt takes the row first here, so this is column 0 of the first data row. The signal is
        // connected afterwards, which keeps this initial move out of mudancas.
        grade.setCurrentCell(1, 0);
        QObject::connect(&grade, &TXStringGrid::ChangeRow, [this](int a, int b, int c, int d) {
            mudancas.push_back({a, b, c, d});
        });
    }

    // Takes column then row, the order of the grid's own signals, and swaps them for Qt. Clearing
    // mudancas after the move makes a test count only what its next key or click announces.
    void Em(int coluna, int linha)
    {
        grade.setCurrentCell(linha, coluna);
        mudancas.clear();
    }

    TXStringGrid grade;
    // One entry per ChangeRow: column and row before, then column and row after. {1, 3, 1, 4} is a
    // move from row 3 to row 4 within column 1.
    std::vector<Mudanca> mudancas;
};

// The grid's keys, pressed on the X server.
class TXStringGridTeclado : public TXStringGridTest
{
};

// One key press: the cell it starts from, the key with its modifiers, the cell expected afterwards
// and how many times ChangeRow is expected.
struct Movimento
{
    const char *nome;
    int coluna, linha;
    int tecla;
    Qt::KeyboardModifiers mods;
    int colunaFinal, linhaFinal;
    // 0 when the row stays the same, 1 for a plain arrow to another row, 2 for the keys that wrap
    // or jump, which announce their move twice.
    int vezesMudanca;
};

// The wrapping keys act in the first or the last column only; Home and End always.
TEST_F(TXStringGridTeclado, TeclasDeNavegacaoDaoAVolta)
{
    // With columns 0 to 2 and data rows 1 to 5, wrapping to the right from (2, 2) gives (0, 3),
    // and to the left from (0, 3) gives (2, 2). To the left of the first data cell (0, 1) comes
    // the last one, (2, 5), never the header.
    for (const Movimento &m : {
             Movimento {"Tab no fim da linha", 2, 2, Qt::Key_Tab, Qt::NoModifier, 0, 3, 2},
             Movimento {"Direita no fim da linha", 2, 2, Qt::Key_Right, Qt::NoModifier, 0, 3, 2},
             Movimento {"Direita com Alt", 2, 2, Qt::Key_Right, Qt::AltModifier, 0, 3, 2},
             Movimento {"Tab no meio", 1, 2, Qt::Key_Tab, Qt::NoModifier, 2, 2, 0},
             Movimento {"Esquerda na coluna 0", 0, 3, Qt::Key_Left, Qt::NoModifier, 2, 2, 2},
             Movimento {"Esquerda na linha 1", 0, 1, Qt::Key_Left, Qt::NoModifier, 2, 5, 2},
             Movimento {"Shift+Tab na coluna 0", 0, 3, Qt::Key_Backtab, Qt::ShiftModifier, 2, 2, 2},
             Movimento {"Home", 1, 4, Qt::Key_Home, Qt::NoModifier, 1, 1, 2},
             Movimento {"Shift+End", 1, 2, Qt::Key_End, Qt::ShiftModifier, 1, 5, 2},
             Movimento {"Abaixo", 1, 3, Qt::Key_Down, Qt::NoModifier, 1, 4, 1},
         }) {
        // Each case starts from its own cell with an empty record, so the cases do not depend on
        // their order.
        Em(m.coluna, m.linha);
        teclado::Pressionar(m.tecla, m.mods);
        EXPECT_EQ(grade.Col(), m.colunaFinal) << m.nome;
        EXPECT_EQ(grade.Row(), m.linhaFinal) << m.nome;
        EXPECT_EQ(static_cast<int>(mudancas.size()), m.vezesMudanca) << m.nome;
    }
}

TEST_F(TXStringGridTeclado, MudancaDeLinhaTrazAntesEDepois)
{
    Em(1, 3);
    teclado::Pressionar(Qt::Key_Down);
    EXPECT_EQ(mudancas, (std::vector<Mudanca> {{1, 3, 1, 4}}));
    Em(1, 3);
    teclado::Pressionar(Qt::Key_End);
    // End announces the whole jump from row 3 to row 5 twice, with the same values, and not the
    // rows in between.
    EXPECT_EQ(mudancas, (std::vector<Mudanca> {{1, 3, 1, 5}, {1, 3, 1, 5}}));
    Em(1, 3);
    grade.SetRow(4); // a plain move announces nothing
    EXPECT_TRUE(mudancas.empty());
    // The cell left is (1, 4), where SetRow put the cursor without a signal; index() takes the row
    // first, so the click lands on column 0 of row 2 and the announcement is {1, 4, 0, 2}.
    teclado::Clicar(grade.viewport(), grade.visualRect(grade.model()->index(2, 0)).center());
    EXPECT_EQ(mudancas, (std::vector<Mudanca> {{1, 4, 0, 2}}));
}

TEST_F(TXStringGridTeclado, UltimaLinhaECtrlDelSaoAnunciados)
{
    std::vector<std::pair<int, int>> fimDaGrade, exclusoes;
    QObject::connect(&grade, &TXStringGrid::VK_RIGHTLastRow,
                     [&](int coluna, int linha) { fimDaGrade.emplace_back(coluna, linha); });
    QObject::connect(&grade, &TXStringGrid::CtrlDel,
                     [&](int coluna, int linha) { exclusoes.emplace_back(coluna, linha); });
    // The last cell of the grid: Tab still wraps to column 0, but there is no row below, so the
    // row stays 5 and the signal carries the cell reached, (0, 5), not the one left.
    Em(2, 5);
    teclado::Pressionar(Qt::Key_Tab);
    EXPECT_EQ(grade.Col(), 0);
    EXPECT_EQ(grade.Row(), 5);
    EXPECT_EQ(fimDaGrade, (std::vector<std::pair<int, int>> {{0, 5}}));
    Em(2, 5);
    // Both presses come from the same cell, and the single entry expected shows that adding Shift
    // stops the announcement.
    teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier);
    teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(exclusoes, (std::vector<std::pair<int, int>> {{2, 5}}));
}

TEST_F(TXStringGridTest, ColunasAcompanhamAGrade)
{
    grade.SetFixedColor(Qt::cyan);
    // Columns 3 to 5 are new, and take the grid's fixed colour, set just before, and its font.
    grade.SetColCount(6);
    ASSERT_EQ(grade.Columns().Count(), 6);
    EXPECT_EQ(grade.Columns()[5].HeaderColor, QColor(Qt::cyan));
    EXPECT_EQ(grade.Columns()[5].Font, grade.font());
    grade.Columns()[3].Color = Qt::yellow;
    // Shrinking drops columns from the end: index 3 is the last one kept and must still have the
    // yellow given to it above.
    grade.SetColCount(4);
    ASSERT_EQ(grade.Columns().Count(), 4);
    EXPECT_EQ(grade.Columns()[3].Color, QColor(Qt::yellow));

    grade.Columns()[0].SetCaption("Mês");
    grade.Columns()[0].Color = Qt::green;
    // The caption is the text of the column's header cell, so the move has to carry the cell text
    // as well as the column's properties; both are looked for at index 2.
    grade.MoveColumn(0, 2);
    EXPECT_EQ(grade.Cells(2, 0), "Mês");
    EXPECT_EQ(grade.Columns()[2].Color, QColor(Qt::green));
    EXPECT_EQ(grade.Columns()[2].Caption(), "Mês");

    EditorDeTeste editor;
    // Column 1 gets an editor and column 2 has none, so after Assign the null editor shows that
    // the target does not hold on to its former one.
    grade.Columns()[1].SetEditor(&editor);
    grade.Columns()[2].Alignment = Qt::AlignRight;
    grade.Columns()[1].Assign(grade.Columns()[2]);
    EXPECT_EQ(grade.Columns()[1].Caption(), "Mês");
    EXPECT_EQ(grade.Columns()[1].Alignment, Qt::AlignRight);
    EXPECT_EQ(grade.Columns()[1].Editor(), nullptr);
}

TEST_F(TXStringGridTest, EditorServeUmaSoGrade)
{
    // Allocated by hand because the test deletes it while the columns still refer to it.
    auto *editor = new EditorDeTeste;
    editor->setObjectName("edValor");
    grade.Columns()[0].SetEditor(editor);
    grade.Columns()[1].SetEditor(editor);
    // Attachments are counted per column, not per grid: two columns of the same grid make 2.
    EXPECT_EQ(editor->Attachments(), 2);
    TXStringGrid outra;
    outra.setObjectName("grdOutra");
    outra.SetColCount(1);
    try {
        // The second grid is refused by an exception that names the editor and the grid already
        // using it, and its column must be left without an editor.
        outra.Columns()[0].SetEditor(editor);
        FAIL() << "sem erro";
    } catch (const ECellEditorError &erro) {
        EXPECT_STREQ(erro.what(), "edValor já usada por grdTeste");
    }
    EXPECT_EQ(outra.Columns()[0].Editor(), nullptr);
    delete editor; // no column keeps it
    EXPECT_EQ(grade.Columns()[0].Editor(), nullptr);
    EXPECT_EQ(grade.Columns()[1].Editor(), nullptr);
}

TEST_F(TXStringGridTeclado, EditorDaColunaSobreACelula)
{
    EditorDeTeste editor;
    // Only column 1 gets an editor; column 0 stays without one for the last part of the test.
    grade.Columns()[1].SetEditor(&editor);
    grade.SetEditing(true);
    grade.ImmediateEditMode = true;
    std::vector<std::pair<int, int>> editadas;
    QObject::connect(&grade, &TXStringGrid::EditTextAlterado,
                     [&](int coluna, int linha, const QString &) { editadas.emplace_back(coluna, linha); });
    Em(1, 3);
    teclado::Digitar("5");
    // The character starts this editing only: a later one begins with the cell's text.
    EXPECT_EQ(editor.caractere, QChar('5'));
    EXPECT_TRUE(grade.UltimoCaractere().isNull());
    EXPECT_EQ(grade.EditorAtivo(), &editor);
    EXPECT_EQ(editor.chamadas, (std::vector<std::string> {"inicio"}));
    EXPECT_EQ(editor.lugar, grade.visualRect(grade.model()->index(3, 1)));
    // A value set while the editing is active goes straight into cell (1, 3) and is announced
    // once.
    editor.SetValue("5");
    EXPECT_EQ(grade.Cells(1, 3), "5");
    EXPECT_EQ(editadas, (std::vector<std::pair<int, int>> {{1, 3}}));
    EXPECT_EQ(grade.indexWidget(grade.model()->index(3, 1)), nullptr); // no editor of the grid's own

    // A click on another cell ends the editing: the editor is told so and the grid no longer has
    // an active one.
    teclado::Clicar(grade.viewport(), grade.visualRect(grade.model()->index(4, 0)).center());
    EXPECT_EQ(editor.chamadas, (std::vector<std::string> {"inicio", "fim"}));
    EXPECT_EQ(grade.EditorAtivo(), nullptr);

    editor.SetValue("9"); // the editing is over: no cell is written
    EXPECT_EQ(editadas.size(), 1u);

    Em(0, 3); // a column without an editor edits nothing
    teclado::Digitar("7");
    EXPECT_EQ(grade.EditorAtivo(), nullptr);
    EXPECT_EQ(grade.Cells(0, 3), "");
}

TEST_F(TXStringGridTest, PinturaUsaAsCoresDaColuna)
{
    grade.Columns()[0].HeaderColor = Qt::blue;
    grade.Columns()[0].Color = Qt::yellow;
    grade.GridLineColor = Qt::red;
    // The cursor goes to row 5, column 2, away from the cells sampled in column 0, so that the
    // marking of the current cell cannot alter their colours.
    grade.setCurrentCell(5, 2);
    QImage imagem(grade.viewport()->size(), QImage::Format_RGB32);
    grade.viewport()->render(&imagem);
    const QRect cabecalho = grade.visualRect(grade.model()->index(0, 0));
    const QRect corpo = grade.visualRect(grade.model()->index(2, 0));
    EXPECT_EQ(QColor(imagem.pixel(cabecalho.center())), QColor(Qt::blue));
    EXPECT_EQ(QColor(imagem.pixel(corpo.center())), QColor(Qt::yellow));
    // QRect::right() is the last pixel inside the cell, where the vertical line is drawn. The body
    // takes GridLineColor, while the header's line stays black.
    EXPECT_EQ(QColor(imagem.pixel(corpo.right(), corpo.center().y())), QColor(Qt::red));
    EXPECT_EQ(QColor(imagem.pixel(cabecalho.right(), cabecalho.center().y())), QColor(Qt::black));
}

// The calculator's number dropped on a cell outside the header becomes the cell's text as it stands,
// announced as an edit; the header row and a drag of anything else take nothing.
TEST_F(TXStringGridTest, NumeroDaCalculadoraSoltoNaCelula)
{
    TfrmCalculadora::AceitarArrasto(&grade);
    std::vector<std::string> editados;
    QObject::connect(&grade, &TXStringGrid::EditTextAlterado,
                     [&](int coluna, int linha, const QString &texto) {
                         editados.push_back(std::to_string(coluna) + "," + std::to_string(linha) + ":"
                                            + texto.toStdString());
                     });
    // Both drags carry text; what tells them apart is the calculator's own format, which only this
    // one has.
    QMimeData numero;
    numero.setText("   1.234,50");
    numero.setData(TfrmCalculadora::FormatoArrasto, "   1.234,50");
    QMimeData texto;
    texto.setText("1,00");
    // Plays a whole drag over the centre of a cell, in the order Qt delivers it: enter, move,
    // drop. The result is false when the move is refused, and then no drop is sent, as in a real
    // drag.
    auto soltar = [&](int coluna, int linha, const QMimeData &dados) {
        const QPoint ponto = grade.visualRect(grade.model()->index(linha, coluna)).center();
        QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade.viewport(), &entrada);
        QDragMoveEvent movimento(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade.viewport(), &movimento);
        if (!movimento.isAccepted())
            return false;
        QDropEvent soltura(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade.viewport(), &soltura);
        return true;
    };
    // The data is acceptable here and the row is not; in the next call it is the other way round.
    EXPECT_FALSE(soltar(1, 0, numero)) << "the header row";
    EXPECT_FALSE(soltar(1, 2, texto)) << "not the calculator's";
    EXPECT_TRUE(soltar(2, 3, numero));
    EXPECT_EQ(grade.Cells(2, 3), "   1.234,50");
    // The drop also moves the cursor to the row that received the number.
    EXPECT_EQ(grade.Row(), 3);
    // A single entry: the two refused drags edited nothing, and the three leading blanks of the
    // number are kept.
    EXPECT_EQ(editados, (std::vector<std::string> {"2,3:   1.234,50"}));
}

} // namespace
} // namespace zirk::teste
