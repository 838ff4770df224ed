#pragma once

#include "model/foreigncurrency/VariacaoCambial.h"
#include "model/kit/IteradorItens.h"

namespace zirk {

// The items of one kind of the demonstrative; the caller types them from the kind it asked for.
class IIteratorVariacaoCambial : public IIteradorItens<VariacaoCambial>
{
public:
    // The first item, in list order, with that number; nullptr when none. Like Primeiro, it raises
    // EListError on an empty list: callers test Quantidade first.
    virtual VariacaoCambial *BuscarPorNumeroItem(int numero) const = 0;
};

} // namespace zirk
