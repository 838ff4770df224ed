#pragma once

#include "DigitacaoDeCampos.h"
#include "DigitacaoDeFicha.h"

namespace zirk::caixapreta {

// A session on a record sheet: some fields typed first (Tab after Tab from the first, and the sheet
// left), then the sheet shown again, once or more, and walked at random, forwards by Tab or Enter and
// back by Shift+Tab, typing over some fields, correcting the value others hold with the editing keys,
// pasting a value copied from another field and passing others, with mistakes told by boxes and
// corrected at once. The file then holds the last value left in each field, and what was stored before
// in the others.
class DigitacaoDeRegistro : public DigitacaoDeFicha
{
public:
    DigitacaoDeRegistro(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                        AreaDeTransferencia &areaDeTransferencia);

    void GuardarAntes() override;
    void Visitar() override;
    ConteudoEsperado Conteudo() const override;

private:
    // The fields Tab walks with the record as it stands.
    std::vector<size_t> Visitados() const;
    // The field Tab (or Shift+Tab) goes to from the one the focus is in, none out of the last (first).
    std::optional<size_t> Vizinho(bool adiante) const;
    // Leaves the field the focus is in by `tecla`, to the field before or after it.
    void Mover(const std::string &tecla, bool adiante);
    // The sheet shown: its first field has the focus.
    void Abrir();
    // The sheet left for another, with the boxes that brings.
    void Deixar();

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    DigitacaoDeCampos m_campos;
    Valores m_registro;
    size_t m_foco = 0;
};

} // namespace zirk::caixapreta
