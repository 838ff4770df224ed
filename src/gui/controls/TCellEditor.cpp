#include "gui/controls/TCellEditor.h"
#include "gui/controls/ECellEditorError.h"
#include "gui/controls/TXStringGrid.h"

namespace zirk {

TCellEditor::TCellEditor(QObject *pai)
    : QObject(pai)
{
}

TCellEditor::~TCellEditor()
{
    // A column must never keep an editor that is gone.
    if (m_grade)
        m_grade->EsquecerEditor(this);
}

void TCellEditor::Attach(TXStringGrid *grade)
{
    if (m_grade && m_grade != grade)
        throw ECellEditorError(QString(JaUsada).arg(objectName(), m_grade->objectName()).toStdString());
    m_grade = grade;
    ++m_anexos;
}

void TCellEditor::Detach()
{
    if (m_anexos > 0 && --m_anexos == 0)
        m_grade = nullptr;
}

void TCellEditor::SetValue(const QString &texto)
{
    // Without an editing under way there is no cell to write.
    if (m_grade && m_grade->EditorAtivo() == this)
        m_grade->SetEditText(m_grade->ColunaEditada(), m_grade->LinhaEditada(), texto);
}

} // namespace zirk
