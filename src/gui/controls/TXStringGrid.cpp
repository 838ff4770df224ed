/*
 * Paints and edits a table of strings, keeping a column item beside each column of the
 * QTableWidget. Qt's requests to edit a cell arrive in edit, which hands the cell to its column's
 * TCellEditor and answers false. m_editorAtivo, m_colunaEditada and m_linhaEditada tell which
 * editor is at work and where; with m_editorAtivo null, PosicionarEditor and TerminarEdicao do
 * nothing. Keys pass through LembrarCaractere and Navegar, and reach QTableWidget only when
 * Navegar returns false. Editing under way must end before the current cell or the grid's size
 * changes, so that the text goes to the cell it was typed for.
 */
#include "gui/controls/TXStringGrid.h"
#include "gui/controls/SaidaPeloTab.h"
#include "gui/controls/TCellEditor.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zirk {

// The grid's cell painting: header or body colours and font of the cell's column, the selection's
// highlight, the text 2 pixels inside the cell, the sheet's own painting, then the cell's frame.
class PintorXStringGrid : public QStyledItemDelegate
{
public:
    explicit PintorXStringGrid(TXStringGrid &grade)
        : QStyledItemDelegate(&grade)
        , m_grade(grade)
    {
    }

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const int coluna = indice.column();
        const int linha = indice.row();
        const QRect celula = opcao.rect;
        // Fonts, pens and brushes set here or by OnDrawCell must not leak into the next cell,
        // which is painted with the same painter.
        pintor->save();
        if (m_grade.DefaultDrawing)
            PintarPadrao(*pintor, opcao, coluna, linha);
        if (m_grade.OnDrawCell)
            m_grade.OnDrawCell(*pintor, coluna, linha, celula);
        PintarMoldura(*pintor, celula, m_grade.Fixa(coluna, linha));
        pintor->restore();
    }

private:
    void PintarPadrao(QPainter &pintor, const QStyleOptionViewItem &opcao, int coluna, int linha) const
    {
        // The header wins where fixed rows and fixed columns cross. A fixed cell below the header
        // takes the grid's font and fixed colour but keeps its column's Alignment, and no fixed
        // cell shows the selection.
        const bool cabecalho = linha < m_grade.FixedRows();
        const bool corpoFixo = !cabecalho && coluna < m_grade.FixedCols();
        const TXStringColumnItem &item = m_grade.Columns()[coluna];
        QColor fundo = cabecalho ? item.HeaderColor : corpoFixo ? m_grade.FixedColor() : item.Color;
        QColor tinta = m_grade.palette().color(QPalette::Text);
        pintor.setFont(cabecalho ? item.HeaderFont : corpoFixo ? m_grade.font() : item.Font);
        if (!cabecalho && !corpoFixo && (opcao.state & QStyle::State_Selected)) {
            fundo = m_grade.palette().color(QPalette::Highlight);
            tinta = m_grade.palette().color(QPalette::HighlightedText);
        }
        pintor.fillRect(opcao.rect, fundo);
        pintor.setPen(tinta);
        int flags = static_cast<int>(cabecalho ? item.HeaderAlignment : item.Alignment) | Qt::AlignVCenter;
        flags |= m_grade.MultiLine ? Qt::TextWordWrap : Qt::TextSingleLine;
        pintor.drawText(opcao.rect.adjusted(2, 2, -2, -2), flags, m_grade.Cells(coluna, linha));
    }

    void PintarMoldura(QPainter &pintor, const QRect &celula, bool fixa) const
    {
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(fixa ? m_grade.FixedLineColor : m_grade.GridLineColor);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the
        // -1: an 80x20 cell is outlined on its own outermost pixels. Each further line lies one
        // pixel farther out, over the neighbouring cells; a GridLineWidth of 0 draws no frame.
        const QRect borda = celula.adjusted(0, 0, -1, -1);
        for (int i = 0; i < m_grade.GridLineWidth; ++i)
            pintor.drawRect(borda.adjusted(-i, -i, i, i));
    }

    TXStringGrid &m_grade;
};

TXStringGrid::TXStringGrid(QWidget *pai)
    : QTableWidget(pai)
    , m_colunas(*this)
    , m_corFixa(palette().color(QPalette::Button))
    , m_cor(palette().color(QPalette::Base))
{
    // Row 0 serves as the header and the delegate draws the lines, so Qt's own headers and grid
    // are turned off.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // setItemDelegate takes no ownership; the delegate is freed as a child of the grid.
    setItemDelegate(new PintorXStringGrid(*this));
    // Replaces Qt's default triggers, which would allow editing although m_edicao starts false.
    AtualizarGatilhos();
}

TXStringGrid::~TXStringGrid()
{
    for (int i = 0; i < m_colunas.Count(); ++i)
        if (TCellEditor *editor = m_colunas[i].Editor())
            editor->WindowDestroyed();
    // The items go while the grid is still whole, since their destructors detach the editors.
    m_colunas.Limpar();
}

void TXStringGrid::SetColCount(int colunas)
{
    // Change the column count through here: painting and editing look up the item by column, and
    // an index without an item makes at() throw.
    setColumnCount(colunas);
    m_colunas.Ajustar(colunas);
}

void TXStringGrid::MoveColumn(int de, int para)
{
    // Qt's column is removed and inserted anew, so its texts and width are saved first and written
    // back afterwards. para is the position once the old column is gone: with four columns,
    // MoveColumn(1, 3) puts the second one last.
    QStringList celulas;
    const int largura = columnWidth(de);
    for (int linha = 0; linha < rowCount(); ++linha)
        celulas << Cells(de, linha);
    removeColumn(de);
    insertColumn(para);
    setColumnWidth(para, largura);
    for (int linha = 0; linha < rowCount(); ++linha)
        SetCells(para, linha, celulas[linha]);
    m_colunas.Mover(de, para);
}

QString TXStringGrid::Cells(int coluna, int linha) const
{
    // A cell never written has no item and reads as empty text.
    const QTableWidgetItem *celula = item(linha, coluna);
    return celula ? celula->text() : QString();
}

void TXStringGrid::SetCells(int coluna, int linha, const QString &texto)
{
    if (QTableWidgetItem *celula = item(linha, coluna))
        celula->setText(texto);
    else
        setItem(linha, coluna, new QTableWidgetItem(texto));
}

void TXStringGrid::SetEditText(int coluna, int linha, const QString &texto)
{
    SetCells(coluna, linha, texto);
    emit EditTextAlterado(coluna, linha, texto);
}

void TXStringGrid::SoltarNaCelula(int coluna, int linha, const QString &texto)
{
    TerminarEdicao();
    // Written before the move, so that an editing started by the move itself, with the editor
    // always shown, finds the new text in the cell.
    SetEditText(coluna, linha, texto);
    setCurrentCell(linha, coluna);
}

void TXStringGrid::SetEditing(bool permitir)
{
    m_edicao = permitir;
    AtualizarGatilhos();
}

void TXStringGrid::SetAlwaysShowEditor(bool sempre)
{
    m_sempreEditor = sempre;
    AtualizarGatilhos();
}

void TXStringGrid::AtualizarGatilhos()
{
    // Without m_edicao no trigger is set, so m_sempreEditor alone brings up no editor: edit
    // refuses a trigger that is not among these.
    EditTriggers gatilhos = NoEditTriggers;
    if (m_edicao)
        gatilhos = AnyKeyPressed | EditKeyPressed | DoubleClicked
            | (m_sempreEditor ? CurrentChanged : NoEditTriggers);
    setEditTriggers(gatilhos);
}

void TXStringGrid::EsquecerEditor(TCellEditor *editor)
{
    // The loop goes on after a match, so an editor set on several columns is removed from all of
    // them.
    for (int i = 0; i < m_colunas.Count(); ++i)
        if (m_colunas[i].Editor() == editor)
            m_colunas[i].SetEditor(nullptr);
    if (m_editorAtivo == editor)
        m_editorAtivo = nullptr;
}

void TXStringGrid::SairDaGrade(bool adiante)
{
    SairPeloTab(*this, adiante);
}

bool TXStringGrid::event(QEvent *evento)
{
    // Tab and Shift+Tab walk the cells (see Navegar) instead of leaving the grid.
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
            keyPressEvent(tecla);
            return true;
        }
    }
    return QTableWidget::event(evento);
}

void TXStringGrid::keyPressEvent(QKeyEvent *evento)
{
    const int colunaAntes = Col();
    const int linhaAntes = Row();
    // Must come before QTableWidget sees the key, because the editing starts in there and the
    // character has to be ready by then.
    LembrarCaractere(evento);
    if (Navegar(evento))
        evento->accept();
    else
        QTableWidget::keyPressEvent(evento);
    // The character starts only the editing of this key; a later editing begins with the cell's text.
    m_ultimoCaractere = QChar();
    if (Row() != linhaAntes)
        emit ChangeRow(colunaAntes, linhaAntes, Col(), Row());
}

// The wrap rules act only in the last or the first column; Home and End always. Alt counts as no
// modifier. Ctrl+Delete is announced and still goes on to the grid.
bool TXStringGrid::Navegar(QKeyEvent *evento)
{
    // The mask also drops the keypad flag, so keypad arrows count as plain ones.
    const Qt::KeyboardModifiers mods = evento->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool semMods = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const int ultimaColuna = columnCount() - 1;
    const int ultimaLinha = rowCount() - 1;
    const int tecla = evento->key();
    if (((tecla == Qt::Key_Tab || tecla == Qt::Key_Right) && semMods) && Col() == ultimaColuna) {
        // The column moves first because SetRow keeps the current column, and ChangeRow then
        // reports column 0. With three columns, Tab at column 2 of row 4 leads to column 0 of row
        // 5; in the last row only the column changes and VK_RIGHTLastRow is emitted.
        SetCol(0);
        if (Row() < ultimaLinha)
            IrParaLinha(Row() + 1);
        else
            emit VK_RIGHTLastRow(0, Row());
        return true;
    }
    // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift is accepted as well.
    const bool voltar
        = (tecla == Qt::Key_Left && semMods) || tecla == Qt::Key_Backtab || (tecla == Qt::Key_Tab && shift);
    if (voltar && Col() == 0) {
        SetCol(ultimaColuna);
        // From the first data row it wraps to the bottom: with rows 0 to 4, row 1 leads to row 4
        // and row 3 to row 2.
        IrParaLinha(Row() <= 1 ? ultimaLinha : Row() - 1);
        return true;
    }
    if ((tecla == Qt::Key_Home || tecla == Qt::Key_End) && (semMods || shift)) {
        // Home and End move between rows here and keep the column.
        IrParaLinha(tecla == Qt::Key_Home ? 1 : ultimaLinha);
        return true;
    }
    if (tecla == Qt::Key_Delete && mods == Qt::ControlModifier)
        emit CtrlDel(Col(), Row());
    return false;
}

void TXStringGrid::IrParaLinha(int linha)
{
    const int linhaAntes = Row();
    SetRow(linha);
    // SetRow announces nothing, so the signal comes from here, and only if the row really changed:
    // End in the last row emits none.
    if (Row() != linhaAntes)
        emit ChangeRow(Col(), linhaAntes, Col(), Row());
}

void TXStringGrid::LembrarCaractere(QKeyEvent *evento)
{
    if (!ImmediateEditMode)
        return;
    const QString texto = evento->text();
    // Backspace (8), Enter (13) and Esc (27) lie below 32 and are not remembered; a space (32) is.
    // Text of more than one unit also leaves the character null.
    const bool inicia = m_edicao && texto.size() == 1 && texto[0].unicode() >= 32;
    m_ultimoCaractere = inicia ? texto[0] : QChar();
}

// With the editor always shown, the current cell is edited as soon as the grid has the focus.
void TXStringGrid::focusInEvent(QFocusEvent *evento)
{
    QTableWidget::focusInEvent(evento);
    if (m_sempreEditor && currentIndex().isValid())
        edit(currentIndex(), CurrentChanged, evento);
}

void TXStringGrid::mousePressEvent(QMouseEvent *evento)
{
    const int colunaAntes = Col();
    const int linhaAntes = Row();
    const QModelIndex alvo = indexAt(evento->position().toPoint());
    if (alvo.isValid()) {
        const bool dados = !Fixa(alvo.column(), alvo.row());
        // The active editor sees the press before TerminarEdicao clears m_editorAtivo.
        if (m_sempreEditor && dados && m_editorAtivo)
            m_editorAtivo->MouseDown(evento);
        if (!OnSelectCell || OnSelectCell(alvo.column(), alvo.row())) {
            TerminarEdicao();
            setCurrentCell(alvo.row(), alvo.column());
        }
    }
    QTableWidget::mousePressEvent(evento);
    if (Row() != linhaAntes)
        emit ChangeRow(colunaAntes, linhaAntes, Col(), Row());
}

bool TXStringGrid::edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento)
{
    Q_UNUSED(evento);
    // The focus may be in the editor of the cell being left.
    const bool focado = hasFocus() || isAncestorOf(QApplication::focusWidget());
    // The trigger is checked here because focusInEvent calls this method directly. Fixed cells are
    // never edited.
    if (!(editTriggers() & gatilho) || !focado || !indice.isValid() || Fixa(indice.column(), indice.row()))
        return false;
    TCellEditor *editor = m_colunas[indice.column()].Editor();
    if (!editor)
        return false;
    // Another cell made current while one was being typed (a key the grid moved by itself, a move of
    // the program's): what was typed reaches its own cell before the editor takes the new one.
    if (m_editorAtivo && m_editorAtivo->Editando()
        && (m_colunaEditada != indice.column() || m_linhaEditada != indice.row()))
        TerminarEdicao();
    // Set before BeginEdit so that the grid already names the new cell while the editor starts;
    // PosicionarEditor reads all three.
    m_editorAtivo = editor;
    m_colunaEditada = indice.column();
    m_linhaEditada = indice.row();
    editor->BeginEdit();
    PosicionarEditor();
    return false; // the grid's own editor never comes up
}

void TXStringGrid::PosicionarEditor()
{
    if (!m_editorAtivo)
        return;
    if (OnDrawEditor) {
        OnDrawEditor(m_colunaEditada, m_linhaEditada, m_editorAtivo);
        return;
    }
    // A hidden row or column gives an empty rectangle, and the editor then keeps its last bounds.
    const QRect retangulo = visualRect(model()->index(m_linhaEditada, m_colunaEditada));
    if (!retangulo.isEmpty())
        m_editorAtivo->SetBounds(retangulo);
}

void TXStringGrid::TerminarEdicao()
{
    if (!m_editorAtivo)
        return;
    TCellEditor *editor = m_editorAtivo;
    // Cleared before EndEdit, so that a call back into TerminarEdicao from there returns at once.
    // The edited column and row stay set and still name the cell the text belongs to.
    m_editorAtivo = nullptr;
    editor->EndEdit();
}

void TXStringGrid::resizeEvent(QResizeEvent *evento)
{
    // A resize ends the editing, whereas scrolling only moves the editor along.
    TerminarEdicao();
    QTableWidget::resizeEvent(evento);
}

void TXStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // After the base class has scrolled, visualRect gives the cell's new place.
    PosicionarEditor();
}

} // namespace zirk
