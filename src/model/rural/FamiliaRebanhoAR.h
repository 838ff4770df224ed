#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/rural/IIteratorRebanhoAR.h"

#include <memory>

namespace zirk {

class ColecaoRebanhoAR;

// The five herds of a set, placed by their species.
struct FamiliaRebanhoAR : FamiliaPadrao<RebanhoAR>
{
    using Iterador = IIteratorRebanhoAR;
    using Colecao = ColecaoRebanhoAR;
    static constexpr int QuantidadeFixa = RebanhoAR::QuantidadeEspecies;
    static int Indice(const RebanhoAR &rebanho) { return rebanho.GetCodigo(); }
    static std::unique_ptr<RebanhoAR> NovoNoIndice(int especie)
    {
        auto novo = std::make_unique<RebanhoAR>();
        novo->SetCodigo(especie);
        return novo;
    }
};

// One list per set: false for Brasil, true for Exterior. Both are held at once, so a herd handed to a
// sheet stays valid whichever set is asked for next.
using IRepositorioRebanhoAR = IRepositorioListasPorChave<FamiliaRebanhoAR, bool>;

} // namespace zirk

// Whoever keeps the herds makes their collection.
#include "model/rural/ColecaoRebanhoAR.h"
