#pragma once

#include "model/capitalgains/ColecaoRegistrosGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/PlanilhaApuracaoCusto.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"

namespace zirk {

// The sub-record lists of the real-estate and company-share assets.
using ColecaoReformaImovelGanhoCapital = ColecaoRegistrosGanhoCapital<ReformaImovelGanhoCapital>;
using ColecaoReducaoImovelGanhoCapital = ColecaoRegistrosGanhoCapital<ReducaoImovelGanhoCapital>;
using ColecaoPlanilhaApuracaoCustoGanhoCapital = ColecaoRegistrosGanhoCapital<PlanilhaApuracaoCusto>;
using ColecaoCustoAquisicaoGanhoCapital = ColecaoRegistrosGanhoCapital<CustoAquisicaoParticipacaoSocietaria>;

} // namespace zirk
