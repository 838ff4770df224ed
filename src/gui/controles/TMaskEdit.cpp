#include "gui/controles/TMaskEdit.h"

#include <QFocusEvent>

#include <algorithm>

namespace zirk {

TMaskEdit::TMaskEdit(const QString &mascara, QWidget *pai)
    : QLineEdit(pai)
{
    if (!mascara.isEmpty())
        setInputMask(mascara);
}

// A cursor with no blank after it is put on the first blank, or on the first position of a mask
// already full (which the keys then type over, as after Tab). A cursor inside a text being typed is
// left where it is.
void TMaskEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (inputMask().isEmpty() || evento->reason() == Qt::MouseFocusReason || PosicaoLivre(cursorPosition()) >= 0)
        return;
    setCursorPosition(std::max(PosicaoLivre(0), 0));
}

int TMaskEdit::PosicaoLivre(int inicio) const
{
    const QString mascara = inputMask();
    const qsizetype separador = mascara.lastIndexOf(';');
    const QChar branco = separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QChar(' ');
    const QString mostrado = displayText();
    for (qsizetype i = inicio; i < mostrado.size(); ++i)
        if (mostrado.at(i) == branco)
            return static_cast<int>(i);
    return -1;
}

} // namespace zirk
