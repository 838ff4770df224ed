#pragma once

#include "model/kit/ColecaoFamilia.h"

namespace zirk {

// The collection of a family whose iterator is an IIteradorPorChave: the family's own layers plus
// the lookup by key. A family names it as its `Colecao`, so that its repositories hand it out.
template<class F> class ColecaoPorChave final : public ColecaoDe<F>
{
public:
    using Base = ColecaoDe<F>;
    using Base::Base;

    typename F::Item *BuscarPorChave(int chave) const override
    {
        for (auto *item : this->Lista())
            if (F::NroOrdem(*item) == chave)
                return item;
        return nullptr;
    }
};

} // namespace zirk
