#pragma once

#include "model/tables/IIteratorTabela.h"

namespace zirk {

// A first-level occupation, whose children are the second-level occupations under it.
class ElementoTabelaComposite : public ElementoTabela
{
public:
    ElementoTabelaComposite(std::string codigo, std::string descricao, IteratorTabela filhos)
        : ElementoTabela(std::move(codigo), std::move(descricao))
        , m_filhos(std::move(filhos))
    {
    }

    const IteratorTabela &GetFilhos() const { return m_filhos; }

    // Every request for the occupation table starts the children iterators of its groups over.
    static void RebobinarFilhos(const std::vector<ElementoTabela *> &grupos)
    {
        for (ElementoTabela *grupo : grupos)
            if (auto *composto = dynamic_cast<ElementoTabelaComposite *>(grupo);
                composto && composto->GetFilhos())
                composto->GetFilhos()->SetPosicao(0);
    }

private:
    IteratorTabela m_filhos;
};

} // namespace zirk
