#pragma once

#include <QAbstractNativeEventFilter>

namespace zirk {

// The keys a person types right after picking a menu's item, before the program has handled the pick.
// An open menu (or any pop-up: a code box's list, a combo box's) holds the keyboard, so the X server
// hands its window every key typed while it is open, and that window's focus events. Qt's X11 platform
// took the pop-up's window for the one with the focus until the focus events of the menu's closing came
// in, behind those keys: it gave them to the closed menu, which threw them away, or dropped them when Qt
// had destroyed the menu's window already. So the sheet's first field lost its first letters.
//
// The focus events of a keyboard grab are left out, as the focus itself stays where it was: the window
// keeps Qt's focus while a pop-up is open, and Qt hands each key to the pop-up that is open when the key
// is handled, else to the window's focused control. A key whose window is gone goes to the window that
// has the focus.
class TeclasDeJanelaFechada : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;
};

} // namespace zirk
