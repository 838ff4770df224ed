#pragma once

#include "model/kit/IteradorItens.h"
#include "model/rural/RebanhoAR.h"

namespace zirk {

// The herds of the five species of one set.
class IIteratorRebanhoAR : public IIteradorIndiceFixo<RebanhoAR>
{
public:
    // The first herd of the species; nullptr when there is none.
    virtual RebanhoAR *BuscarPorCodigo(int especie) const = 0;
    // Some herd has one of its quantities above zero.
    virtual bool TemValores() const = 0;
};

} // namespace zirk
