#pragma once

#include "model/kit/IteradorItens.h"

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

} // namespace zirk
