/*
 * Adds to the generic herd list a search by species and a test for whether anything was filled in.
 */
#pragma once

#include "model/rural/FamiliaRebanhoAR.h"

#include <algorithm>

namespace zirk {

class ColecaoRebanhoAR : public ColecaoDe<FamiliaRebanhoAR>
{
    using Base = ColecaoDe<FamiliaRebanhoAR>;

public:
    using Base::Base;

    RebanhoAR *BuscarPorCodigo(int especie) const override
    {
        auto pos = std::ranges::find(Lista(), especie, &RebanhoAR::GetCodigo);
        // If a species were repeated, the first herd in list order would be returned.
        return pos == Lista().end() ? nullptr : *pos;
    }
    bool TemValores() const override
    {
        // One amount above zero in one herd is enough; zeros and negatives do not count.
        return std::ranges::any_of(Lista(), [](const RebanhoAR *rebanho) {
            return rebanho->GetEstoqueInicial() > 0 || rebanho->GetAquisicoes() > 0
                || rebanho->GetNascidos() > 0 || rebanho->GetConsumosPerdas() > 0 || rebanho->GetVendas() > 0;
        });
    }
};

} // namespace zirk
