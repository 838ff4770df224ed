/*
 * Adds to the generic list of months a search by month number and a test for whether anything was
 * filled in.
 */
#pragma once

#include "model/rural/FamiliaReceitasDespesasAR.h"

#include <algorithm>

namespace zirk {

class ColecaoReceitasDespesasAR : public ColecaoDe<FamiliaReceitasDespesasAR>
{
    using Base = ColecaoDe<FamiliaReceitasDespesasAR>;

public:
    using Base::Base;

    ReceitaDespesaAR *BuscarPorMes(int mes) const override
    {
        auto pos = std::ranges::find(Lista(), mes, &ReceitaDespesaAR::GetMes);
        // The first match is returned, or nullptr when no record has that month.
        return pos == Lista().end() ? nullptr : *pos;
    }
    bool TemValores() const override
    {
        // Only a positive revenue or expense counts as a value.
        return std::ranges::any_of(Lista(), [](const ReceitaDespesaAR *mes) {
            return mes->GetReceitaBrutaMensal() > 0 || mes->GetDespesaCusteioInvestimento() > 0;
        });
    }
};

} // namespace zirk
