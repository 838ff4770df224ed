/*
 * A text box with a maximum length whose Enter and Tab keys move the focus on. Typed characters
 * and pastes are measured against Espaco before they go in, and Cortar, run on each text change,
 * cuts whatever arrives by another way.
 */
#include "gui/controls/TMemo.h"

#include "gui/controls/ColagemNaLinha.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>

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
    const QString texto = evento->text();
    const bool comando = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Stopped here, a letter typed in the middle of a full text cannot push out the last one
    // through Cortar. Editing keys and shortcuts still pass.
    if (!comando && texto.size() == 1 && texto[0].isPrint() && Espaco() < 1) {
        evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TMemo::focusInEvent(QFocusEvent *evento)
{
    QPlainTextEdit::focusInEvent(evento);
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TMemo::insertFromMimeData(const QMimeData *dados)
{
    if (!dados->hasText())
        return;
    // A line break ends the paste as a blank would: "CASA\r\nNA PRAIA" is "CASA NA PRAIA".
    const QString texto = ColagemNaLinha::EmUmaLinha(dados->text());
    textCursor().insertText(texto.left(Espaco()));
    ensureCursorVisible();
}

int TMemo::Espaco() const
{
    const QTextCursor cursor = textCursor();
    const int selecionado = cursor.selectionEnd() - cursor.selectionStart();
    // Selected text counts as room because it will be replaced: limit 10, 8 characters, 3 selected
    // gives 5. The floor of zero matters since left() with a negative length returns everything.
    return std::max(0, m_tamanhoMaximo - static_cast<int>(toPlainText().size()) + selecionado);
}

// Whatever way the text came in otherwise (set by the program), it keeps its limit.
void TMemo::Cortar()
{
    const QString texto = toPlainText();
    if (texto.size() <= m_tamanhoMaximo)
        return;
    // Keeps setPlainText from triggering Cortar again.
    QSignalBlocker bloqueio(this);
    setPlainText(texto.left(m_tamanhoMaximo));
    moveCursor(QTextCursor::End);
}

} // namespace zirk
