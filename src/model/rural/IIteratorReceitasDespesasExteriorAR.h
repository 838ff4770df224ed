#pragma once

#include "model/kit/IteradorItens.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"

namespace zirk {

// The countries of the set Exterior.
class IIteratorReceitasDespesasExteriorAR : public IIteradorItens<ReceitaDespesaExteriorAR>
{
public:
    // The first row of the country; nullptr when there is none.
    virtual ReceitaDespesaExteriorAR *BuscarPorCodigoPais(int codigoPais) const = 0;
};

} // namespace zirk
