#pragma once

#include "DigitacaoDeCampos.h"
#include "DigitacaoDeFicha.h"

#include <map>

namespace zirk::caixapreta {

// A session on a wizard: the window opened, a run or more, each page's fields typed (Tab or Enter between
// them, mistakes told by boxes and corrected at once, now and then Shift+Tab back to the field before,
// corrected), the page turned by its button's Alt key and the window finished with the box that tells
// the data carried. Each run adds an item to the sheet's list and its sums to the records' lines.
class DigitacaoDoAssistente : public DigitacaoDeFicha
{
public:
    DigitacaoDoAssistente(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                          AreaDeTransferencia &areaDeTransferencia);

    // A run without mistakes.
    void GuardarAntes() override { Executar(false); }
    void Visitar() override;
    ConteudoEsperado Conteudo() const override;
    std::vector<ConteudoEsperado> OutrosConteudos() const override;

private:
    void Executar(bool comErros);
    // The fields of a page that Tab walks, in order.
    std::vector<size_t> DaPagina(size_t pagina) const;

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    DigitacaoDeCampos m_campos;
    std::vector<Valores> m_itens;
    // The sums carried to each record's line, in cents, by the line's place in FichaDoTipista::somas.
    std::map<size_t, long long> m_somas;
};

} // namespace zirk::caixapreta
