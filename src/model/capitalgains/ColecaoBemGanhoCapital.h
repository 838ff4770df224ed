#pragma once

#include "model/capitalgains/IIteratorGanhoCapital.h"

namespace zirk {

// The walk over a list of assets held by someone else: the repository's own list, or a list of the
// assets of one person made for this collection alone.
template<class T> class ColecaoBemGanhoCapital : public ColecaoItens<T, IIteratorGanhoCapital<T>>
{
public:
    using ColecaoItens<T, IIteratorGanhoCapital<T>>::ColecaoItens;

    T *BuscarPorNumeroItem(int numero) const override
    {
        T *atual = this->Primeiro();
        while (atual->GetNumeroItem() != numero && this->TemProximo(atual))
            atual = this->Proximo(atual);
        return atual->GetNumeroItem() == numero ? atual : nullptr;
    }
};

} // namespace zirk
