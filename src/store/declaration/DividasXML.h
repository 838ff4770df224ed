#pragma once

#include "model/declaration/FamiliaDividas.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The debts: the list Dividas, right after Eleicoes. A debt whose code changed moves to its place
// when the list is shown by code.
struct ListaDividasXML : FamiliaDividas, ListaXMLPadrao
{
    static constexpr const char *Lista = "Dividas";
    static constexpr const char *Elemento = "Divida";
    static constexpr const char *Antecessor = "Eleicoes";
    static constexpr bool OrdenarAoAtualizar = true;

    static const CamposXML<Divida> &Campos()
    {
        using C = CampoXML<Divida>;
        static const CamposXML<Divida> campos {
            C::Texto("Discriminacao", &Divida::GetDiscriminacao, &Divida::SetDiscriminacao),
            C::Texto("Codigo", &Divida::GetCodigo, &Divida::SetCodigo),
            C::Real("ValorAnoAnterior", &Divida::GetValorAnoAnterior, &Divida::SetValorAnoAnterior),
            C::Real("ValorAnoAtual", &Divida::GetValorAnoAtual, &Divida::SetValorAnoAtual),
        };
        return campos;
    }
};

using FabricaDivida = FabricaDe<ListaDividasXML>;
using FabricaColecaoDividas = FabricaColecao<ListaDividasXML>;
using RepositorioDividaXML = RepositorioListaXML<ListaDividasXML>;

// Instantiated once, in DividasXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaDividasXML>;

} // namespace zirk
