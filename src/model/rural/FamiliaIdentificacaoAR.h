#pragma once

#include "model/kit/ColecaoFamilia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/rural/IdentificacaoAR.h"

namespace zirk {

struct FamiliaIdentificacaoAR : FamiliaPadrao<IdentificacaoAR>
{
    using Iterador = IIteratorIdentificacaoAR;
    // A sheet asks for a property it showed: not finding it is the sheet's error, not the program's.
    using ExcecaoNaoEncontrado = EErroZirk;
    static const std::string &Chave(const IdentificacaoAR &imovel) { return imovel.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Não foi informado imóvel com código " + codigo;
    }
    static long long ChaveOrdenacao(const IdentificacaoAR &imovel)
    {
        return CodigoComoInteiro(imovel.GetCodigo());
    }
};

using ColecaoIdentificacaoAR = ColecaoDe<FamiliaIdentificacaoAR>;
// One list per set: false for Brasil, true for Exterior.
using IRepositorioIdentificacaoAR = IRepositorioListasPorChave<FamiliaIdentificacaoAR, bool>;

} // namespace zirk
