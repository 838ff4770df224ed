#pragma once

#include <QString>

class QLineEdit;

namespace zirk {

// What a word deletion (Ctrl+Backspace, Ctrl+Delete) would leave in a line holding a number, and whether
// the number keeps its scale: the decimal comma is taken away only with every digit after it, so that the
// integer digits keep their worth ("1234,|56" would lose the comma alone and read 123456).
struct PalavraApagada
{
    QString texto;
    bool mantemEscala = true;
};

// The word before the cursor (`paraTras`) or after it, or the selection when there is one, as the line's
// own key would take it away; the line is left as it is.
PalavraApagada ApagarPalavra(const QLineEdit &linha, bool paraTras);

} // namespace zirk
