#pragma once

#include "model/rural/FamiliaDividasAR.h"
#include "store/rural/FabricaItemAR.h"
#include "store/rural/ListaConjuntosARXML.h"

namespace zirk {

// The debts of the activity of each set: the list DividasAR of the set element, always in the order
// of entry.
struct ListaDividasARXML : FamiliaDividasAR, ListaConjuntosARXML
{
    using Fabrica = FabricaItemAR<ListaDividasARXML>;
    static constexpr const char *Lista = "DividasAR";
    static constexpr const char *Elemento = "DividaAR";
    static constexpr bool Ordenavel = false;

    static DescricaoListaPorChave Descrever(bool exterior)
    {
        const std::string conjunto = AtividadeRural::Pais(exterior);
        return {FabricaAtividadeRural::Conjunto(exterior).Dentro(Lista),
                MensagensLista::Padrao("Dividas Rurais " + conjunto, "Divida Rural " + conjunto)};
    }

    static const CamposXML<DividaAR> &Campos()
    {
        using C = CampoXML<DividaAR>;
        using D = DividaAR;
        static const CamposXML<DividaAR> campos {
            C::Texto("Discriminacao", &D::GetDiscriminacao, &D::SetDiscriminacao, C::Branco::AparadoVazio),
            C::Texto("Pais", &D::GetPais, &D::SetPais, C::Branco::Ignorado),
            C::Real("ContraidaAnoAnterior", &D::GetContraidaAnoAnterior, &D::SetContraidaAnoAnterior),
            C::Real("ContraidaAnoAtual", &D::GetContraidaAnoAtual, &D::SetContraidaAnoAtual),
            C::Real("PagaAnoAtual", &D::GetPagaAnoAtual, &D::SetPagaAnoAtual),
        };
        return campos;
    }
};

using FabricaDividaAR = FabricaDe<ListaDividasARXML>;
using FabricaColecaoDividasAR = FabricaColecao<ListaDividasARXML>;
using RepositorioDividaARXML = RepositorioListasXML<ListaDividasARXML>;

// Instantiated once, in DividasARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaDividasARXML>;

} // namespace zirk
