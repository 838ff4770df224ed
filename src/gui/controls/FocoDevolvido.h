#pragma once

#include <Qt>

class QWidget;

namespace zirk {

// The one way the program moves the keyboard to a field by itself: a sheet's or a dialog's first field, the
// field after a chooser or a button, a field whose value a box refused or warned about. The field is typed
// into as one reached by Tab, its whole text selected: what a person types at once replaces the value it
// holds, and is never added to it.
// A window that has the activation back only later (a box has just closed, and the window system gives the
// window its activation in its own time) selects the text again as the field takes the focus, after what
// the field itself does then. `motivo` is the reason the field is told it takes the focus by.
void DevolverFocoAoCampo(QWidget &campo, Qt::FocusReason motivo = Qt::OtherFocusReason);

// Takes the focus to `destino` (the sheet, the tree) as a person leaving the field that has it does: the
// field hands over its value and runs its check. A window that has not the activation back yet (a box has
// just closed, and the window system gives the window its activation in its own time) has its focus moved
// by Qt without a word to the field; the field is told of its leaving all the same.
void LevarFocoDoCampo(QWidget &destino);

// Selects the whole text of a field that holds one (a line, a money or code field, a memo, a number with
// arrows); any other control is left as it is.
void SelecionarTextoDoCampo(QWidget &campo);

} // namespace zirk
