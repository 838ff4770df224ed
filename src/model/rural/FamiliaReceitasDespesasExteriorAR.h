#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"

namespace zirk {

class ColecaoReceitasDespesasExteriorAR;

// The countries of the set Exterior, in the order of entry.
struct FamiliaReceitasDespesasExteriorAR : FamiliaPadrao<ReceitaDespesaExteriorAR>
{
    using Iterador = IIteratorReceitasDespesasExteriorAR;
    using Colecao = ColecaoReceitasDespesasExteriorAR;
};

using IRepositorioReceitasDespesasExteriorAR = IRepositorioDe<FamiliaReceitasDespesasExteriorAR>;

} // namespace zirk

// Whoever keeps the countries makes their collection.
#include "model/rural/ColecaoReceitasDespesasExteriorAR.h"
