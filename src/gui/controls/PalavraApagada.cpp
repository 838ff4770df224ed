#include "gui/controls/PalavraApagada.h"

#include "base/text/EscalaDoNumero.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zirk {

PalavraApagada ApagarPalavra(const QLineEdit &linha, const QKeyEvent &tecla)
{
    // Qt's line takes the word key from the selection's anchor (the end the cursor is not at), or from the
    // cursor, to the start of the word before the cursor (Ctrl+Backspace) or the end of the one after it
    // (Ctrl+Delete). A copy of the line, its selection kept with its anchor, marks that run as the key
    // would: the run a person would see go.
    QLineEdit copia(linha.text());
    if (linha.hasSelectedText()) {
        const int inicio = linha.selectionStart();
        const int tamanho = linha.selectionLength();
        if (linha.cursorPosition() == inicio)
            copia.setSelection(inicio + tamanho, -tamanho);
        else
            copia.setSelection(inicio, tamanho);
    } else {
        copia.setCursorPosition(linha.cursorPosition());
    }
    if (tecla.matches(QKeySequence::DeleteStartOfWord))
        copia.cursorWordBackward(true);
    else
        copia.cursorWordForward(true);
    if (!copia.hasSelectedText())
        return {linha.text(), true};
    const int inicio = copia.selectionStart();
    const int fim = inicio + copia.selectionLength();
    QString texto = linha.text();
    texto.remove(inicio, fim - inicio);
    return {texto,
            EscalaMantida(linha.text().toStdString(), static_cast<size_t>(inicio), static_cast<size_t>(fim))};
}

} // namespace zirk
