#pragma once

class QWidget;

namespace zirk {

// Gives the focus to the control after `controle` (or before it) in its window's tab order, passing
// over the controls inside it (a grid's own editors), as Tab leaving it does; the control taken comes
// into sight. A control alone in its window keeps the focus.
void SairPeloTab(QWidget &controle, bool adiante);

} // namespace zirk
