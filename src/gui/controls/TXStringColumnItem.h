#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace zirk {

class TCellEditor;
class TXStringGrid;

// The look of one column of a TXStringGrid: the header's and the body's colour, font and alignment,
// and the editor of its cells. The caption and the width are the grid's own (row 0, column width).
class TXStringColumnItem
{
public:
    TXStringColumnItem(TXStringGrid &grade, int indice);
    ~TXStringColumnItem();
    TXStringColumnItem(const TXStringColumnItem &) = delete;
    TXStringColumnItem &operator=(const TXStringColumnItem &) = delete;

    void SetIndex(int indice) { m_indice = indice; }

    QColor HeaderColor;
    QFont HeaderFont;
    Qt::Alignment HeaderAlignment = Qt::AlignLeft;
    QColor Color;
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft;

    QString Caption() const;
    void SetCaption(const QString &texto);
    int Width() const;
    void SetWidth(int largura);

    TCellEditor *Editor() const { return m_editor; }
    // Attaches the new editor (ECellEditorError when it serves another grid) and detaches the old.
    void SetEditor(TCellEditor *editor);

    // Colours, fonts, alignments and caption; the editor is not copied.
    void Assign(const TXStringColumnItem &origem);

private:
    TXStringGrid &m_grade;
    int m_indice;
    TCellEditor *m_editor = nullptr;
};

} // namespace zirk
