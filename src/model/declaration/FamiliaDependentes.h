/*
 * Tells the generic collection and repository templates how dependants are numbered and sorted.
 */
#pragma once

#include "model/declaration/Dependente.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

namespace zirk {

struct FamiliaDependentes : FamiliaPadrao<Dependente>
{
    using Iterador = IIteratorDependentes;
    // The number is the key that education payments point at, so it must not be confused with the
    // relation code used for sorting.
    static int NroOrdem(const Dependente &dependente) { return dependente.GetChaveBeneficiario(); }
    static long long ChaveOrdenacao(const Dependente &dependente)
    {
        return CodigoComoInteiro(dependente.GetCodigo());
    }
};

using ColecaoDependentes = ColecaoDe<FamiliaDependentes>;
using IRepositorioDependente = IRepositorioDe<FamiliaDependentes>;

} // namespace zirk
