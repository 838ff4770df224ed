#pragma once

#include "model/declaration/ColecaoPorChave.h"
#include "model/declaration/RendEspecificacao.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"

#include <string>
#include <vector>

namespace zirk {

// The nineteen "Quadro auxiliar para transporte de valor" tables, each a list with a fixed name,
// numbered by a running key of its own.
struct FamiliaRendEspecificacoes : FamiliaPadrao<RendEspecificacao>
{
    using Iterador = IIteratorRendEspecificacoes;
    using Colecao = ColecaoPorChave<FamiliaRendEspecificacoes>;
    static int NroOrdem(const RendEspecificacao &linha) { return linha.GetChave(); }

    // The names of the lists, in their fixed order (the order in which the store creates them).
    static const std::vector<std::string> &Listas()
    {
        static const std::vector<std::string> nomes {
            "RendAplicFin",
            "RendOutros",
            "RendDependentes",
            "RendIsenOutros",
            "RendIsenDepend",
            "RendIsenLucros",
            "RendIsenPoupan",
            "RendTribExcl13Titular",
            "RendTribExclusPFImpPagoTitular",
            "ImpRedFonte",
            "CarneLeaoPFImpPago",
            "TotRendTribPFImpPago",
            "RendIsentoPFImpPagoTitular",
            "Rend13Dependentes",
            "RendTribExclusPFImpPagoDependente",
            "ImpRedFonteDep",
            "CarneLeaoPFImpPagoDep",
            "RendExcDep",
            "RendIsentoPFImpPagoDependente",
        };
        return nomes;
    }
};

using ColecaoRendEspecificacoes = FamiliaRendEspecificacoes::Colecao;
// Every operation names the list it works on.
using IRepositorioRendEspecificacao = IRepositorioListasPorChave<FamiliaRendEspecificacoes, std::string>;

} // namespace zirk
