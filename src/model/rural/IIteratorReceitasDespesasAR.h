#pragma once

#include "model/declaration/IteradorItens.h"
#include "model/rural/ReceitaDespesaAR.h"

namespace zirk {

// The twelve months of the set Brasil.
class IIteratorReceitasDespesasAR : public IIteradorIndiceFixo<ReceitaDespesaAR>
{
public:
    // The first row of the month; nullptr when there is none.
    virtual ReceitaDespesaAR *BuscarPorMes(int mes) const = 0;
    // Some month has revenue or expenses above zero.
    virtual bool TemValores() const = 0;
};

} // namespace zirk
