/*
 * Ties the RendaVariavel record to the generic list and repository templates.
 */
#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/IteradorItens.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelFwd.h"

namespace zirk {

// Always the twelve months of the year, placed by month.
struct FamiliaRendaVariavel : FamiliaPadrao<RendaVariavel>
{
    using Iterador = IIteratorRendaVariavel;
    // Also sizes the per-month arrays of CalculoRendaVariavel, where month 12 sits at position 11,
    // and bounds its loops.
    static constexpr int QuantidadeFixa = 12;
    // The index is the month number itself, not a position counted from 0.
    static int Indice(const RendaVariavel &mes) { return mes.GetMes(); }
    static std::unique_ptr<RendaVariavel> NovoNoIndice(int mes)
    {
        return std::make_unique<RendaVariavel>(mes);
    }
};

using ColecaoRendaVariavel = ColecaoDe<FamiliaRendaVariavel>;
using IRepositorioRendaVariavel = IRepositorioIndiceFixoDe<FamiliaRendaVariavel>;

} // namespace zirk
