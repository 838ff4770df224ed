#pragma once

#include "model/capitalgains/BemGanhoCapital.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/CalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "textformat/kit/CampoTXT.h"

namespace zirk {

// The capital-gain fields that the delivery file and the capital-gain program's export file both
// carry, under the same name and with the same meaning: bound once here (and laid out once,
// LayoutsGanhoCapital), and each format adds the fields of its own (FabricaGanhoCapital,
// FormatoGanhoCapital).
class CamposGanhoCapital
{
public:
    // The totals carried to the declaration.
    static const CamposTXT<TransportesGanhoCapital> &Transporte();
    // The sale, common to the three kinds of asset, but its first result.
    static const CamposTXT<BemGanhoCapital> &Venda();
    // A property's address, its reductions under the provisional measures and the indicators of its
    // reduction.
    static const CamposTXT<BemImovelGanhoCapital> &Imovel();
    static const CamposTXT<ReformaImovelGanhoCapital> &Reforma();
    // A month of a sale on credit, but the month's number and the tax after compensation.
    static const CamposTXT<CalculoPrazoGanhoCapital> &Prazo();
    // The weighted cost keeps the four decimals of its columns.
    static const CamposTXT<CustoAquisicaoParticipacaoSocietaria> &Custo();
};

} // namespace zirk
