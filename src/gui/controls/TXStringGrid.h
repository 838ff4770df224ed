#pragma once

#include "gui/controls/TXStringColumns.h"

#include <QColor>
#include <QPointer>
#include <QTableWidget>

#include <functional>

class QPainter;

namespace zirk {

class TCellEditor;

// The editing grid: a string grid whose row 0 (FixedRows rows) is the header, with one column item
// per column (colours, fonts, alignments, editor), its own cell painting, keys that wrap from the last
// column to the next row and back, and a row-change event. Cells are addressed (column, row) and the
// first data row is 1. The grid never shows an in-place editor of its own: a column edits through its
// Editor.
class TXStringGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit TXStringGrid(QWidget *pai = nullptr);
    ~TXStringGrid() override;

    TXStringColumns &Columns() { return m_colunas; }
    const TXStringColumns &Columns() const { return m_colunas; }

    void SetColCount(int colunas);
    int ColCount() const { return columnCount(); }
    void SetRowCount(int linhas) { setRowCount(linhas); }
    int RowCount() const { return rowCount(); }
    void SetFixedRows(int linhas) { m_linhasFixas = linhas; }
    int FixedRows() const { return m_linhasFixas; }
    void SetFixedCols(int colunas) { m_colunasFixas = colunas; }
    int FixedCols() const { return m_colunasFixas; }
    // A column moved takes its item along.
    void MoveColumn(int de, int para);

    QString Cells(int coluna, int linha) const;
    void SetCells(int coluna, int linha, const QString &texto);
    // As the editing of a cell does: writes it and announces it (EditTextAlterado).
    void SetEditText(int coluna, int linha, const QString &texto);
    // A text dropped on a cell: the editing under way ends first (its text reaches its own cell), the
    // text is written as the cell's editing would write it, and the cell becomes the current one.
    void SoltarNaCelula(int coluna, int linha, const QString &texto);

    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }
    // Plain moves: they announce nothing.
    void SetRow(int linha) { setCurrentCell(linha, std::max(0, Col())); }
    void SetCol(int coluna) { setCurrentCell(std::max(0, Row()), coluna); }

    QColor FixedColor() const { return m_corFixa; }
    void SetFixedColor(const QColor &cor) { m_corFixa = cor; }
    QColor Color() const { return m_cor; }
    void SetColor(const QColor &cor) { m_cor = cor; }
    QColor FixedLineColor = Qt::black;
    QColor GridLineColor = Qt::lightGray;
    int GridLineWidth = 1;
    bool MultiLine = false;
    bool ImmediateEditMode = false;
    bool DefaultDrawing = true;

    // Editing allowed (an editor comes up on typing or F2); always show the editor of the current cell.
    void SetEditing(bool permitir);
    void SetAlwaysShowEditor(bool sempre);

    TCellEditor *EditorAtivo() const { return m_editorAtivo; }
    int ColunaEditada() const { return m_colunaEditada; }
    int LinhaEditada() const { return m_linhaEditada; }
    // The character that is starting the editing in ImmediateEditMode; null once its key is handled.
    QChar UltimoCaractere() const { return m_ultimoCaractere; }

    // Places the editor itself instead of over the cell (column, row, editor).
    std::function<void(int, int, TCellEditor *)> OnDrawEditor;
    // Whether a cell may be selected by the mouse.
    std::function<bool(int, int)> OnSelectCell;
    // Paints over the grid's own painting (painter, column, row, rectangle).
    std::function<void(QPainter &, int, int, const QRect &)> OnDrawCell;

    // A column item's editor that is being destroyed.
    void EsquecerEditor(TCellEditor *editor);
    // Gives the focus to the control after the grid (or before it) in its window's tab order, as Tab
    // leaving the grid does.
    void SairDaGrade(bool adiante);

signals:
    // Column and row before, column and row now.
    void ChangeRow(int colunaAntes, int linhaAntes, int colunaAgora, int linhaAgora);
    void VK_RIGHTLastRow(int coluna, int linha);
    void CtrlDel(int coluna, int linha);
    void EditTextAlterado(int coluna, int linha, const QString &texto);

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento) override;
    // A grid of values is never searched by typing: a key that starts no editing moves nowhere.
    void keyboardSearch(const QString &) override { }

private:
    friend class PintorXStringGrid;

    bool Navegar(QKeyEvent *evento);
    void IrParaLinha(int linha);
    void LembrarCaractere(QKeyEvent *evento);
    void PosicionarEditor();
    void TerminarEdicao();
    void AtualizarGatilhos();
    bool Fixa(int coluna, int linha) const { return linha < m_linhasFixas || coluna < m_colunasFixas; }

    TXStringColumns m_colunas;
    int m_linhasFixas = 1;
    int m_colunasFixas = 0;
    QColor m_corFixa;
    QColor m_cor;
    bool m_edicao = false;
    bool m_sempreEditor = false;
    QPointer<TCellEditor> m_editorAtivo;
    int m_colunaEditada = -1;
    int m_linhaEditada = -1;
    QChar m_ultimoCaractere;
};

} // namespace zirk
