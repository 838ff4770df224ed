#pragma once

#include "model/rural/FamiliaRebanhoAR.h"
#include "store/kit/RepositorioIndiceFixoXML.h"
#include "store/rural/FabricaItemAR.h"
#include "store/rural/ListaConjuntosARXML.h"

namespace zirk {

// The five herds of each set: the list RebanhosAR of the set element, one row per species, each
// written even when every quantity is 0. The sheet changes the herds in place and saves them; nothing
// is written when the repository goes away.
struct ListaRebanhoARXML : FamiliaRebanhoAR, ListaConjuntosARXML
{
    using Fabrica = FabricaItemAR<ListaRebanhoARXML>;
    static constexpr const char *Lista = "RebanhosAR";
    static constexpr const char *Elemento = "RebanhoAR";
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;

    static DescricaoListaPorChave Descrever(bool exterior)
    {
        const std::string conjunto = AtividadeRural::Pais(exterior);
        return {FabricaAtividadeRural::Conjunto(exterior).Dentro(Lista).PreenchidoCom(
                    PreencherLinhasNovas<ListaRebanhoARXML>),
                MensagensLista::Padrao("Rebanhos " + conjunto, "Rebanho " + conjunto)};
    }

    static const CamposXML<RebanhoAR> &Campos()
    {
        using C = CampoXML<RebanhoAR>;
        using R = RebanhoAR;
        static const CamposXML<RebanhoAR> campos {
            C::Texto("Pais", &R::GetPais, &R::SetPais),
            C::Inteiro("Codigo", &R::GetCodigo, &R::SetCodigo),
            C::Real("EstoqueInicial", &R::GetEstoqueInicial, &R::SetEstoqueInicial),
            C::Real("Aquisicoes", &R::GetAquisicoes, &R::SetAquisicoes),
            C::Real("Nascidos", &R::GetNascidos, &R::SetNascidos),
            C::Real("ConsumosPerdas", &R::GetConsumosPerdas, &R::SetConsumosPerdas),
            C::Real("Vendas", &R::GetVendas, &R::SetVendas),
        };
        return campos;
    }
};

using FabricaRebanhoAR = FabricaDe<ListaRebanhoARXML>;
using FabricaColecaoRebanhoAR = FabricaColecao<ListaRebanhoARXML>;
using RepositorioRebanhoARXML = RepositorioListasXML<ListaRebanhoARXML>;

// Instantiated once, in RebanhoARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaRebanhoARXML>;

} // namespace zirk
