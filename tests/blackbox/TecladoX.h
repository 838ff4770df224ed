#pragma once

#include "TelaX.h"

#include <string>
#include <vector>

namespace zirk::caixapreta {

// Keys pressed on the display as a keyboard would press them (XTEST): they reach whichever window
// and control has the focus, through the window manager and the toolkit, as a person's keys do.
class TecladoX
{
public:
    explicit TecladoX(Display *conexao);

    // Each character in turn, with Shift where the keyboard needs it.
    void Digitar(const std::string &texto);
    // A key with its modifiers, named as "Ctrl+N", "Shift+Tab", "Alt+D", "F5", "Return", "Space",
    // "Left"; a single character names its key.
    void Pressionar(const std::string &combinacao, int vezes = 1);

private:
    void Tocar(unsigned long simbolo, const std::vector<unsigned long> &modificadores);
    void Evento(unsigned char codigo, bool pressionada);

    Display *m_conexao;
};

} // namespace zirk::caixapreta
