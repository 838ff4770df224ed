/*
 * Describes to the generic collection and repository templates how a list of Alimentando records
 * is iterated and numbered.
 */
#pragma once

#include "model/declaration/Alimentando.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"

namespace zirk {

// Kept in the order of entry only.
struct FamiliaAlimentandos : FamiliaPadrao<Alimentando>
{
    using Iterador = IIteratorAlimentandos;
    // The record's own key serves as its order number.
    static int NroOrdem(const Alimentando &alimentando) { return alimentando.GetChave(); }
};

using ColecaoAlimentandos = ColecaoDe<FamiliaAlimentandos>;
using IRepositorioAlimentando = IRepositorioDe<FamiliaAlimentandos>;

} // namespace zirk
