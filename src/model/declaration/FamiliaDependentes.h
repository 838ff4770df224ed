#pragma once

#include "model/declaration/ColecaoFamilia.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/Ordenacao.h"

namespace zirk {

struct FamiliaDependentes : FamiliaPadrao<Dependente>
{
    using Iterador = IIteratorDependentes;
    static int NroOrdem(const Dependente &dependente) { return dependente.GetChaveBeneficiario(); }
    static long long ChaveOrdenacao(const Dependente &dependente)
    {
        return CodigoComoInteiro(dependente.GetCodigo());
    }
};

using ColecaoDependentes = ColecaoDe<FamiliaDependentes>;
using IRepositorioDependente = IRepositorioDe<FamiliaDependentes>;

} // namespace zirk
