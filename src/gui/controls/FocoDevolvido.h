#pragma once

class QWidget;

namespace zirk {

// Gives the focus back to a field whose value a box refused or warned about, its whole text selected as
// when Tab enters it: what a person types at once replaces the value told, and is never added to it.
// A window that has the activation back only later (a box has just closed, and the window system gives the
// window its activation in its own time) selects the text again as the field takes the focus, after what
// the field itself does then.
void DevolverFocoAoCampo(QWidget &campo);

// Selects the whole text of a field that holds one (a line, a money or code field, a memo, a number with
// arrows); any other control is left as it is.
void SelecionarTextoDoCampo(QWidget &campo);

} // namespace zirk
