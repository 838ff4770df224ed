#pragma once

#include "model/declaration/ColecaoFamilia.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/RendPJ.h"

namespace zirk {

// The incomes from legal entities: two lists, the holder's and the dependants', chosen by the
// Boolean `dependente`; no lookup and no ordering.
struct FamiliaRendPJ : FamiliaPadrao<RendPJ>
{
    using Iterador = IIteratorRendPJ;
};

using ColecaoRendPJ = ColecaoDe<FamiliaRendPJ>;
using IRepositorioRendPJ = IRepositorioListasPorChave<FamiliaRendPJ, bool>;

} // namespace zirk
