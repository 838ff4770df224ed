#pragma once

#include <Qt>

namespace zirk {

// The focus a control loses, or gets back, because the keyboard went to another window for a while:
// a box or a dialog (the activation), a menu opened over the window (its pop-up) or the menu bar
// reached from the keyboard, which gives the focus back to the control once its menu has closed. None
// of them is the person leaving the control or entering it.
inline bool FocoDeOutraJanela(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason
        || motivo == Qt::MenuBarFocusReason;
}

} // namespace zirk
