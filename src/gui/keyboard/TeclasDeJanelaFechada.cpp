#include "gui/keyboard/TeclasDeJanelaFechada.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace zirk {

namespace {

// A window of the program that still has its native window on the display.
bool JanelaViva(xcb_window_t id)
{
    const QWindowList janelas = QGuiApplication::allWindows();
    return std::any_of(janelas.begin(), janelas.end(),
                       [id](const QWindow *janela) { return janela->handle() && janela->winId() == id; });
}

// The focus moving to a window that grabs the keyboard, or back when it lets the keyboard go, whichever
// client grabbed it.
bool FocoDeCaptura(const xcb_focus_in_event_t &foco)
{
    return foco.mode == XCB_NOTIFY_MODE_GRAB || foco.mode == XCB_NOTIFY_MODE_UNGRAB;
}

// A key whose window is gone goes to the window with the focus (a key release has the same layout as a
// key press).
void EntregarAoFoco(xcb_key_press_event_t &tecla)
{
    const QWindow *foco = QGuiApplication::focusWindow();
    if (foco && foco->handle() && !JanelaViva(tecla.event))
        tecla.event = static_cast<xcb_window_t>(foco->winId());
}

} // namespace

bool TeclasDeJanelaFechada::nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *)
{
    if (tipo != "xcb_generic_event_t")
        return false;
    switch (static_cast<xcb_generic_event_t *>(mensagem)->response_type & ~0x80) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        return FocoDeCaptura(*static_cast<xcb_focus_in_event_t *>(mensagem));
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        EntregarAoFoco(*static_cast<xcb_key_press_event_t *>(mensagem));
        return false;
    default:
        return false;
    }
}

} // namespace zirk
