#pragma once

#include "ConteudoEsperado.h"
#include "DigitacaoDeCampos.h"

namespace zirk::caixapreta {

// A session on a record sheet: some fields typed first (Tab after Tab from the first, and the sheet
// left), then the sheet shown again and walked at random, forwards by Tab or Enter and back by Shift+Tab,
// typing over some fields and passing others, with mistakes told by boxes and corrected at once. The
// file then holds the last value typed into each field, and what was stored before in the others.
class DigitacaoDeRegistro
{
public:
    DigitacaoDeRegistro(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro);

    ConteudoEsperado Digitar();

private:
    void GuardarAntes();
    // Leaves the field the focus is in by `tecla`, to the field before or after it.
    void Mover(const std::string &tecla, bool adiante);

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    DigitacaoDeCampos m_campos;
    Valores m_registro;
    size_t m_foco = 0;
};

} // namespace zirk::caixapreta
