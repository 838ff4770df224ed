#include "gui/controls/TMemo.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace zirk {

TMemo::TMemo(int tamanhoMaximo, QWidget *pai)
    : QPlainTextEdit(pai)
    , m_tamanhoMaximo(tamanhoMaximo)
{
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Cortar(); });
}

void TMemo::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

// Whatever way the text came in (typed or pasted), it keeps its limit.
void TMemo::Cortar()
{
    const QString texto = toPlainText();
    if (texto.size() <= m_tamanhoMaximo)
        return;
    QSignalBlocker bloqueio(this);
    setPlainText(texto.left(m_tamanhoMaximo));
    moveCursor(QTextCursor::End);
}

} // namespace zirk
