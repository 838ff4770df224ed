#pragma once

#include "ConteudoEsperado.h"
#include "DigitacaoDeCampos.h"

namespace zirk::caixapreta {

// A session on a list sheet: a few items stored first (typed in the order of their codes, Tab after Tab,
// and the sheet left), then the sheet shown again and new items typed, their codes in any order: the new
// ones reached by walking through the stored ones with Tab or by the record navigator; Tab or Enter
// between the fields; mistakes told by boxes and corrected at once; now and then Shift+Tab back to the
// field before, typed over. The file then holds the stored items and the new ones, no other.
class DigitacaoDeLista
{
public:
    DigitacaoDeLista(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro);

    ConteudoEsperado Digitar();

private:
    std::vector<size_t> Visitados(const Valores &item) const;
    // An item typed from its first field to the Tab (or Enter) that leaves its last one.
    void DigitarItem(Valores &item, bool comErros);
    void GuardarAntes(std::vector<Valores> guardados);
    // From the first field of the first stored item to the first field of a new item.
    void ChegarAoNovo();
    // Shift+Tab from the field `atual` back to `anterior`, typed over, and the walk on to `atual` again.
    void Voltar(size_t anterior, size_t atual, Valores &item);
    // The items of the list but the one being typed.
    std::vector<Valores> Outros() const;

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    DigitacaoDeCampos m_campos;
    // The list as the sheet holds it, in the order items were stored; the last one is being typed.
    std::vector<Valores> m_itens;
};

} // namespace zirk::caixapreta
