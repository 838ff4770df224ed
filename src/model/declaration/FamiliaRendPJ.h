#pragma once

#include "model/declaration/RendPJ.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"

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
