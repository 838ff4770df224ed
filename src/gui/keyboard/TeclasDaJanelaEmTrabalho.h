#pragma once

#include <cstdint>

class QKeyEvent;

namespace zirk {

// The keys a window with a work of its own to cancel still takes while it works
// (MarcaDeJanela::Trabalho::EscEMnemonicos): Esc, which asks to cancel, the modifiers, and a key held with
// Alt, its mnemonics. One table, read by both holds of the keys typed ahead: TeclasAdiante by the key Qt
// names, TeclasEmEspera by the key symbols the X server gives for a key code, before Qt reads the key.
class TeclasDaJanelaEmTrabalho
{
public:
    // A key Qt hands the window.
    static bool DaJanela(const QKeyEvent &tecla);
    // A key symbol (X keysym) of a key code; whether Alt is held is told by the key's own state.
    static bool DoSimbolo(std::uint32_t simbolo);
};

} // namespace zirk
