/*
 * Ties the worksheet's monthly record to the generic list and repository templates.
 */
#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/IteradorItens.h"
#include "model/variableincome/RendaVariavelFwd.h"
#include "model/variableincome/RendaVariavelPlanilha.h"

namespace zirk {

// Always the twelve months of the year, placed by month.
struct FamiliaRendaVariavelPlanilha : FamiliaPadrao<RendaVariavelPlanilha>
{
    using Iterador = IIteratorRendaVariavelPlanilha;
    // TemValores walks from month 1 up to this number, so a smaller one would leave the last
    // months unread.
    static constexpr int QuantidadeFixa = 12;
    static int Indice(const RendaVariavelPlanilha &mes) { return mes.GetMes(); }
    // Must agree with Indice: a record made for index 5 has to answer 5 from GetMes.
    static std::unique_ptr<RendaVariavelPlanilha> NovoNoIndice(int mes)
    {
        return std::make_unique<RendaVariavelPlanilha>(mes);
    }
};

using ColecaoRendaVariavelPlanilha = ColecaoDe<FamiliaRendaVariavelPlanilha>;
using IRepositorioRendaVariavelPlanilha = IRepositorioIndiceFixoDe<FamiliaRendaVariavelPlanilha>;

} // namespace zirk
