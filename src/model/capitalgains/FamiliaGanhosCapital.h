#pragma once

#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/ColecaoBemGanhoCapital.h"
#include "model/kit/FamiliaLista.h"

namespace zirk {

// One kind of asset of the capital-gains demonstrative: a list in the order of the document, without
// orderings, walked through its own collection.
template<class T> struct FamiliaBensGanhoCapital : FamiliaPadrao<T>
{
    using Iterador = IIteratorGanhoCapital<T>;
    using Colecao = ColecaoBemGanhoCapital<T>;
};

using FamiliaBensImoveisGanhoCapital = FamiliaBensGanhoCapital<BemImovelGanhoCapital>;
using FamiliaBensMoveisGanhoCapital = FamiliaBensGanhoCapital<BemMovelGanhoCapital>;
using FamiliaParticipacoesGanhoCapital = FamiliaBensGanhoCapital<BemParticipacaoSocietariaGanhoCapital>;

using IIteratorBensImoveisGanhoCapital = IIteratorGanhoCapital<BemImovelGanhoCapital>;
using IIteratorBensMoveisGanhoCapital = IIteratorGanhoCapital<BemMovelGanhoCapital>;
using IIteratorParticipacoesGanhoCapital = IIteratorGanhoCapital<BemParticipacaoSocietariaGanhoCapital>;

} // namespace zirk
