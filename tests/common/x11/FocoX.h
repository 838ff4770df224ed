#pragma once

#include <string>

// Xlib's own header defines macros (None, Bool, Status) that clash with other headers: this header
// names the connection's type only.
struct _XDisplay;

namespace zirk::teste {

// Whether the display's keyboard focus is in the window: the window itself or a window inside it (a
// window manager's frame holds the program's window). This is where a key pressed now goes, which
// the window manager decides a moment after a program asks for the keyboard.
bool TemOFocoDoTeclado(::_XDisplay *conexao, unsigned long janela);

// The window that holds the display's keyboard focus, as a failure tells it: its number and the name of
// the nearest window around it that has one (a program's window, the window manager's frame), or
// "none" and "the root".
std::string DescreverFocoDoTeclado(::_XDisplay *conexao);
// The same of a focus window the server told before (XGetInputFocus): None, PointerRoot or a window.
std::string DescreverFoco(::_XDisplay *conexao, unsigned long foco);

// Whether the window manager still manages the window (_NET_CLIENT_LIST). A window the program hid
// stays there until the manager has read of it; the manager gives the keyboard elsewhere as it lets the
// window go, so a window activated before then may lose the keyboard a moment after it got it.
bool GerenciadaPeloGerente(::_XDisplay *conexao, unsigned long janela);

// A window of that connection that is never shown and tells it of every change of its properties: the
// window a test writes a property on to read the server's time, or asks the window manager to write one.
unsigned long JanelaDePropriedades(::_XDisplay *conexao);

// The process that made the window or the nearest window around it that tells one (_NET_WM_PID); 0 for
// none, the root, or a window gone.
long ProcessoDaJanela(::_XDisplay *conexao, unsigned long janela);

} // namespace zirk::teste
