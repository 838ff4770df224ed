#include "gui/controls/PalavraApagada.h"

#include <QLineEdit>

#include <algorithm>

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
    const bool levaAVirgula = texto.mid(inicio, fim - inicio).contains(QLatin1Char(','));
    const QString depois = texto.mid(fim);
    const bool digitosDepois = std::any_of(depois.begin(), depois.end(), [](QChar c) { return c.isDigit(); });
    texto.remove(inicio, fim - inicio);
    return {texto, !levaAVirgula || !digitosDepois};
}

} // namespace zirk
