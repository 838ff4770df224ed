#pragma once

#include <QString>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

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
// cursor and selection as they stand; the line is left as it is. Over a selection the key takes the
// selection (PalavraSobreASelecao), as Backspace and Delete do; otherwise the word before or after the
// cursor.
PalavraApagada ApagarPalavra(const QLineEdit &linha, const QKeyEvent &tecla);

// Ctrl+Backspace and Ctrl+Delete over a selection, in every field that edits a line (a line, a money or
// code field, a cell, a number with arrows), take the selection and nothing else: the field has them as
// Backspace and Delete, judged by its own rule as those keys are. Qt's line would take from the
// selection's anchor to the edge of a word instead: over a text selected whole as the field is entered,
// the run from the start to the start of the last word ("CIA LIMA" left "LIMA", what was typed next
// added to it), or nothing at all ("52000", the digit typed next put before the value). In a grid's cell
// Ctrl+Delete stays the window's command, and the cell keeps what it holds. Called with every event of the
// application before the field has it; true when it was such a key and the field had it.
bool PalavraSobreASelecao(QObject &objeto, const QEvent &evento);

} // namespace zirk
