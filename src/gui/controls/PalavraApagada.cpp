#include "gui/controls/PalavraApagada.h"

#include "base/text/EscalaDoNumero.h"

#include <QLineEdit>

namespace zirk {

PalavraApagada ApagarPalavra(const QLineEdit &linha, bool paraTras)
{
    // The line's own idea of a word, asked of a copy of it: the one a person sees go.
    QLineEdit copia(linha.text());
    copia.setCursorPosition(linha.cursorPosition());
    if (linha.hasSelectedText())
        copia.setSelection(linha.selectionStart(), linha.selectionLength());
    else if (paraTras)
        copia.cursorWordBackward(true);
    else
        copia.cursorWordForward(true);
    if (!copia.hasSelectedText())
        return {linha.text(), true};
    const int inicio = copia.selectionStart();
    const int fim = inicio + copia.selectionLength();
    QString texto = linha.text();
    texto.remove(inicio, fim - inicio);
    return {texto, EscalaMantida(linha.text().toStdString(), texto.toStdString())};
}

} // namespace zirk
