#pragma once

#include "ConteudoEsperado.h"
#include "DigitacaoDeCampos.h"
#include "DigitacaoDeFicha.h"

#include <optional>

namespace zirk::caixapreta {

// A session on a list sheet: a few items stored first (typed in the order of their codes, Tab after Tab,
// and the sheet left), then the sheet shown again, once or more: the stored items walked in the order the
// sheet shows them, some of their fields corrected with the editing keys, some items deleted by the
// record navigator and the walk typed on; new items typed, their codes in any order, reached by walking
// past the last stored one or by the navigator; Tab or Enter between the fields; mistakes told by boxes
// and corrected at once; now and then Shift+Tab back to the field before, corrected. The file then holds
// the items left, in the order they were first typed, and no other.
class DigitacaoDeLista : public DigitacaoDeFicha
{
public:
    DigitacaoDeLista(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                     AreaDeTransferencia &areaDeTransferencia);

    // The sheet's first visit: a few items typed plainly, and the sheet left.
    void GuardarAntes() override;
    // The sheet shown again: the items walked, corrected, deleted, new ones typed, and the sheet left.
    void Visitar() override;
    // What the file holds of the list.
    ConteudoEsperado Conteudo() const override;

private:
    std::vector<size_t> Visitados(const Valores &item) const;
    // The items of the list in the order the sheet shows them: by code (items of one code in the order
    // they were typed) or as typed.
    std::vector<size_t> Exibidos() const { return Exibidos(m_itens); }
    std::vector<size_t> Exibidos(const std::vector<Valores> &itens) const;
    // The item shown after `indice` by the walk, none when it is the last.
    std::optional<size_t> Seguinte(size_t indice) const;
    // The items of the list but the one at `indice` (none: all of them).
    std::vector<Valores> Outros(std::optional<size_t> indice) const;
    bool ComNavegador() const { return !m_ficha.aoNavegador.empty(); }

    // From the first field of the item at `indice`, every field walked by Tab or Enter, some corrected;
    // the focus is left in its last field.
    // Walks a stored item's fields, correcting some; false when a value refused there left the sheet by
    // its command.
    bool PassarPeloItem(size_t indice);
    // From the field `posicao` of the item's walk back to its first field by Shift+Tab.
    void VoltarAoPrimeiro(size_t indice, size_t posicao);
    // From the first field of the item at `indice`, the navigator's button that many places from its
    // first pressed by Space.
    void Navegador(std::optional<size_t> indice, int botao);
    // The item at `indice` deleted by the navigator; gives the item the sheet shows then, none for a
    // new item. The focus is left on the navigator.
    std::optional<size_t> Excluir(size_t indice);
    // A new item typed from its first field (or from the navigator, `noNavegador`); the focus is left in
    // its first field when `adiante` (Tab out of the last one started another), else in its last field.
    void DigitarItem(Valores &item, bool comErros, bool adiante, bool noNavegador = false);
    // Shift+Tab from the field `atual` back to `anterior`, corrected, and the walk on to `atual` again.
    void Voltar(size_t anterior, size_t atual, size_t indice);
    // Whether the correction leaves the list in the order the sheet showed it: a code corrected would
    // move its item in a list ordered by code, which the walk does not follow.
    bool MesmaOrdem(size_t indice, const Valores &corrigido) const;

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    DigitacaoDeCampos m_campos;
    // The list as the file keeps it: in the order items were first typed; the one being typed is the
    // last.
    std::vector<Valores> m_itens;
};

} // namespace zirk::caixapreta
