#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/rural/DividaAR.h"

namespace zirk {

// Debts are shown in the order of entry only.
struct FamiliaDividasAR : FamiliaPadrao<DividaAR>
{
    using Iterador = IIteratorDividasAR;
};

using ColecaoDividasAR = ColecaoDe<FamiliaDividasAR>;
// One list per set: false for Brasil, true for Exterior.
using IRepositorioDividasAR = IRepositorioListasPorChave<FamiliaDividasAR, bool>;

} // namespace zirk
