/*
 * Tells the generic list code how to identify, report as missing and sort the rural assets, all
 * three by their code.
 */
#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/rural/BemAR.h"

namespace zirk {

struct FamiliaBensAR : FamiliaPadrao<BemAR>
{
    using Iterador = IIteratorBensAR;
    using ExcecaoNaoEncontrado = EErroZirk;
    // The reference points into `bem`, so it must not outlive the asset.
    static const std::string &Chave(const BemAR &bem) { return bem.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Não foi informado bem com código " + codigo;
    }
    // Numeric order puts "2" before "12", which text order would not; codes that do not convert
    // share the key 0.
    static long long ChaveOrdenacao(const BemAR &bem) { return CodigoComoInteiro(bem.GetCodigo()); }
};

using ColecaoBensAR = ColecaoDe<FamiliaBensAR>;
// One list per set: false for Brasil, true for Exterior.
using IRepositorioBensAR = IRepositorioListasPorChave<FamiliaBensAR, bool>;

} // namespace zirk
