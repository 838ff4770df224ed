#pragma once

#include "model/declaration/IteradorItens.h"
#include "model/rural/ReceitaDespesaAR.h"

namespace zirk {

// The twelve months of the set Brasil.
using IIteratorReceitasDespesasAR = IIteradorMeses<ReceitaDespesaAR>;

} // namespace zirk
