#pragma once

// Xlib's own header defines macros (None, Bool, Status) that clash with other headers: this header
// names the connection's type only.
struct _XDisplay;

namespace zirk::teste {

// Whether the display's keyboard focus is in the window: the window itself or a window inside it (a
// window manager's frame holds the program's window). This is where a key pressed now goes, which
// the window manager decides a moment after a program asks for the keyboard.
bool TemOFocoDoTeclado(::_XDisplay *conexao, unsigned long janela);

} // namespace zirk::teste
