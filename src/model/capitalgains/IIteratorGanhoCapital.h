#pragma once

#include "model/declaration/IteradorItens.h"

namespace zirk {

// How the declaration and the sheets walk one kind of asset of the capital-gains demonstrative
// (real estate, movable assets or company shares), in the order of the document.
template<class T> class IIteratorGanhoCapital : public IIteradorItens<T>
{
public:
    // The first asset, walking from Primeiro, whose NumeroItem is `numero`; nullptr when none.
    // Like Primeiro, it raises EListError on an empty list.
    virtual T *BuscarPorNumeroItem(int numero) const = 0;
};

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
