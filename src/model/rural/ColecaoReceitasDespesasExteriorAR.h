/*
 * Adds to the generic list of countries a search by country code.
 */
#pragma once

#include "model/rural/FamiliaReceitasDespesasExteriorAR.h"

#include <algorithm>

namespace zirk {

class ColecaoReceitasDespesasExteriorAR : public ColecaoDe<FamiliaReceitasDespesasExteriorAR>
{
    using Base = ColecaoDe<FamiliaReceitasDespesasExteriorAR>;

public:
    using Base::Base;

    ReceitaDespesaExteriorAR *BuscarPorCodigoPais(int codigoPais) const override
    {
        auto pos = std::ranges::find(Lista(), codigoPais, &ReceitaDespesaExteriorAR::GetCodigoPais);
        // The first record with the code is returned, so a repeated country hides its later
        // records; nullptr means none matched.
        return pos == Lista().end() ? nullptr : *pos;
    }
};

} // namespace zirk
