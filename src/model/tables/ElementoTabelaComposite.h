#pragma once

#include "model/tables/IIteratorTabela.h"

namespace zirk {

// A first-level occupation, whose children are the second-level occupations under it.
class ElementoTabelaComposite : public ElementoTabela
{
public:
    ElementoTabelaComposite(std::string codigo, std::string descricao, IteratorTabela filhos)
        : ElementoTabela(std::move(codigo), std::move(descricao)), m_filhos(std::move(filhos)) {}

    const IteratorTabela &GetFilhos() const { return m_filhos; }

private:
    IteratorTabela m_filhos;
};

} // namespace zirk
