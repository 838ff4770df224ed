#pragma once

#include <QString>

class QKeyEvent;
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

// What the line's own key `tecla` (Ctrl+Backspace or Ctrl+Delete) would take away, with the line's text,
// cursor and selection as they stand; the line is left as it is. Qt's line does not always take the
// selection: with the whole text selected by Tab, Ctrl+Backspace takes from the selection's anchor back to
// the start of the word before the cursor ("600,06" leaves "06"), which is what is judged, by the run
// taken away.
PalavraApagada ApagarPalavra(const QLineEdit &linha, const QKeyEvent &tecla);

} // namespace zirk
