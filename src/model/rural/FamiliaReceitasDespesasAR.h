/*
 * Describes to the collection kit how a year of monthly rows is laid out: twelve fixed places,
 * each found by the month the row itself carries.
 */
#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"

#include <memory>

namespace zirk {

// The twelve months of the set Brasil, placed by their month.
struct FamiliaReceitasDespesasAR : FamiliaPadrao<ReceitaDespesaAR>
{
    using Iterador = IIteratorReceitasDespesasAR;
    static constexpr int QuantidadeFixa = 12;
    static int Indice(const ReceitaDespesaAR &mes) { return mes.GetMes(); }
    static std::unique_ptr<ReceitaDespesaAR> NovoNoIndice(int mes)
    {
        // The month is set before the row is handed over, because Indice reads the place back from
        // the row; a default row would answer 0.
        auto novo = std::make_unique<ReceitaDespesaAR>();
        novo->SetMes(mes);
        return novo;
    }
};

using IRepositorioReceitasDespesasAR = IRepositorioDe<FamiliaReceitasDespesasAR>;

} // namespace zirk
