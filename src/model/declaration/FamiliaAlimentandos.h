#pragma once

#include "model/declaration/Alimentando.h"
#include "model/declaration/ColecaoFamilia.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioLista.h"

namespace zirk {

// Kept in the order of entry only.
struct FamiliaAlimentandos : FamiliaPadrao<Alimentando>
{
    using Iterador = IIteratorAlimentandos;
    static int NroOrdem(const Alimentando &alimentando) { return alimentando.GetChave(); }
};

using ColecaoAlimentandos = ColecaoDe<FamiliaAlimentandos>;
using IRepositorioAlimentando = IRepositorioDe<FamiliaAlimentandos>;

} // namespace zirk
