/*
 * Holds one column's look and editor, while the caption and the width are read from and written to
 * the grid at m_indice, so they follow whatever index SetIndex last gave.
 */
#include "gui/controls/TXStringColumnItem.h"
#include "gui/controls/TCellEditor.h"
#include "gui/controls/TXStringGrid.h"

namespace zirk {

TXStringColumnItem::TXStringColumnItem(TXStringGrid &grade, int indice)
    : HeaderColor(grade.FixedColor())
    , HeaderFont(grade.font())
    , Color(grade.Color())
    , Font(grade.font())
    , m_grade(grade)
    , m_indice(indice)
{
}

TXStringColumnItem::~TXStringColumnItem()
{
    SetEditor(nullptr);
}

QString TXStringColumnItem::Caption() const
{
    return m_grade.Cells(m_indice, 0);
}

void TXStringColumnItem::SetCaption(const QString &texto)
{
    m_grade.SetCells(m_indice, 0, texto);
}

int TXStringColumnItem::Width() const
{
    return m_grade.columnWidth(m_indice);
}

void TXStringColumnItem::SetWidth(int largura)
{
    m_grade.setColumnWidth(m_indice, largura);
}

void TXStringColumnItem::SetEditor(TCellEditor *editor)
{
    if (editor == m_editor)
        return;
    // The new editor is attached first: if Attach throws, the old one is still attached and
    // m_editor is unchanged. A null editor only detaches the old one.
    if (editor)
        editor->Attach(&m_grade);
    if (m_editor)
        m_editor->Detach();
    m_editor = editor;
}

void TXStringColumnItem::Assign(const TXStringColumnItem &origem)
{
    HeaderColor = origem.HeaderColor;
    HeaderFont = origem.HeaderFont;
    HeaderAlignment = origem.HeaderAlignment;
    Color = origem.Color;
    Font = origem.Font;
    Alignment = origem.Alignment;
    SetCaption(origem.Caption());
    // The target loses the editor it had.
    SetEditor(nullptr);
}

} // namespace zirk
