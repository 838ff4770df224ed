#pragma once

#include "ConteudoEsperado.h"
#include "DigitacaoDeFicha.h"
#include "FichaDoTipista.h"
#include "Roteiro.h"
#include "Sorteio.h"

namespace zirk::caixapreta {

// A session on a grid: some cells typed first (one after the other by Tab or Enter, and the sheet left),
// then the sheet shown again, once or more, and the cursor walked at random by every key that leaves a typed
// cell (Tab, Enter, Shift+Tab, the arrows, Page Up and Down, Home and End), a value typed into each cell it
// comes to; now and then a value the cell refuses, told in a box, the cursor staying on it for the value
// typed next, and now and then digits thrown away by Escape. The file then holds every cell's last value.
class DigitacaoDeGrade : public DigitacaoDeFicha
{
public:
    DigitacaoDeGrade(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro);

    void GuardarAntes() override;
    void Visitar() override;
    ConteudoEsperado Conteudo() const override;

private:
    // Where a key (or a run of keys) takes the cursor from the cell it leaves.
    struct Movimento
    {
        std::vector<std::string> teclas;
        size_t linha;
        size_t coluna;
    };

    void Abrir();
    // The keys that leave the cell the cursor is on, holding `texto` just typed (the cursor at its end),
    // and never go round the grid's first or last cell.
    std::vector<Movimento> Movimentos(const std::string &texto) const;
    void Errar();
    // Types the value into the cell the cursor is on.
    void DigitarValor(const std::string &valor);

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    std::vector<Valores> m_grade;
    size_t m_linha = 0;
    size_t m_coluna = 0;
};

} // namespace zirk::caixapreta
