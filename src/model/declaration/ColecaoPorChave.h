#pragma once

#include "model/declaration/ColecaoFamilia.h"

namespace zirk {

// The iterator of a list whose rows carry a running key that other records point at (the income
// specifications, the profits and dividends): the walk, the counter, and the lookup by key.
template<class T>
class IIteradorPorChave : public IIteradorItens<T>, public IContadorNroOrdem
{
public:
    // The first row, from position 0, whose key equals `chave`; nullptr when none. Nothing keeps
    // keys unique, so the first one wins.
    virtual T *LocalizarPorChave(int chave) const = 0;
};

// The collection of such a family: the family's own layers plus the lookup by key. A family names
// it as its `Colecao`, so that its repositories hand it out.
template<class F>
class ColecaoPorChave final : public ColecaoDe<F>
{
public:
    using Base = ColecaoDe<F>;
    using Base::Base;

    typename F::Item *LocalizarPorChave(int chave) const override
    {
        for (auto *item : this->Lista())
            if (F::NroOrdem(*item) == chave)
                return item;
        return nullptr;
    }
};

} // namespace zirk
