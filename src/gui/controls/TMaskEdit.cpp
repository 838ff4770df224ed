#include "gui/controls/TMaskEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace zirk {

TMaskEdit::TMaskEdit(const QString &mascara, QWidget *pai)
    : QLineEdit(pai)
{
    if (!mascara.isEmpty())
        setInputMask(mascara);
}

// Entered by Tab or Shift+Tab the whole text is selected, as in a line without a mask (Qt would put the
// cursor on the mask's first blank, where Delete takes one digit and what is typed goes after the digits
// already there): what is typed replaces the value, from the mask's first position.
void TMaskEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    m_primeiraTecla = evento->reason() != Qt::MouseFocusReason;
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        selectAll();
}

// The first character typed goes to the first blank when the cursor has none after it, or to the first
// position of a mask already full (typed over, as after Tab). A cursor inside a text being typed is
// left where it is, and a text selected (the focus given back after a box) is replaced.
void TMaskEdit::keyPressEvent(QKeyEvent *evento)
{
    const bool caractere = !evento->text().isEmpty() && evento->text().at(0).isPrint()
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (caractere && std::exchange(m_primeiraTecla, false) && !inputMask().isEmpty() && !hasSelectedText()
        && PosicaoLivre(cursorPosition()) < 0)
        setCursorPosition(std::max(PosicaoLivre(0), 0));
    QLineEdit::keyPressEvent(evento);
}

int TMaskEdit::PosicaoLivre(int inicio) const
{
    const QString mascara = inputMask();
    const qsizetype separador = mascara.lastIndexOf(';');
    const QChar branco
        = separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QChar(' ');
    const QString mostrado = displayText();
    for (qsizetype i = inicio; i < mostrado.size(); ++i)
        if (mostrado.at(i) == branco)
            return static_cast<int>(i);
    return -1;
}

} // namespace zirk
