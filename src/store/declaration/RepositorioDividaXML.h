#pragma once

#include "model/declaration/IRepositorioDivida.h"
#include "store/declaration/FabricaDivida.h"
#include "store/declaration/RepositorioListaXML.h"

namespace zirk {

// The debts: the list Dividas, right after Eleicoes. A debt whose code changed moves to its place
// when the list is shown by code.
struct ListaDividasXML : ListaNoDocumentoDeclaracao
{
    using Item = Divida;
    using Colecao = ColecaoDividas;
    using Fabrica = FabricaDivida;
    static constexpr const char *Lista = "Dividas";
    static constexpr const char *Elemento = "Divida";
    static constexpr const char *Antecessor = "Eleicoes";
    static constexpr int TipoCache = tipocache::Dividas;
    static constexpr const char *Plural = "Dividas";
    static constexpr const char *Singular = "Divida";
    static constexpr bool ReordenarAoAtualizar = true;
    static long long ChaveOrdenacao(const Divida &divida) { return CodigoComoInteiro(divida.GetCodigo()); }
};

using FabricaColecaoDividas = FabricaColecao<ListaDividasXML>;
using RepositorioDividaXML = RepositorioListaXML<ListaDividasXML>;

} // namespace zirk
