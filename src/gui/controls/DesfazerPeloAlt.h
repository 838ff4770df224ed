#pragma once

class QEvent;
class QObject;

namespace zirk {

// Alt+Backspace in a field that holds text (a line, a money or code field, a number, a memo) undoes the
// last edit, as Ctrl+Z does; it removes no character. Called with every event of the application before
// the field has it; true when the event was that key and the field undid its edit.
bool DesfazerPeloAlt(QObject &objeto, const QEvent &evento);

} // namespace zirk
