/*
 * Describes the list of assets to RepositorioListaXML, which takes the types, element names, cache
 * slot and message words from here at compile time. ReordenarAoAtualizar keeps its inherited
 * false, so updating an asset does not sort the list again.
 */
#pragma once

#include "model/declaration/IRepositorioBem.h"
#include "store/declaration/FabricaBem.h"
#include "store/declaration/RepositorioListaXML.h"

namespace zirk {

// The assets: the list Bens, right after Pagamentos.
struct ListaBensXML : ListaNoDocumentoDeclaracao
{
    using Item = Bem;
    using Colecao = ColecaoBens;
    using Fabrica = FabricaBem;
    static constexpr const char *Lista = "Bens";
    static constexpr const char *Elemento = "Bem";
    static constexpr const char *Antecessor = "Pagamentos";
    static constexpr int TipoCache = tipocache::Bens;
    static constexpr const char *Plural = "Bens";
    static constexpr const char *Singular = "Bem";
    // Compares codes as numbers: 9 comes below 10, while as text "10" would come below "9".
    static long long ChaveOrdenacao(const Bem &bem) { return CodigoComoInteiro(bem.GetCodigo()); }
};

using FabricaColecaoBens = FabricaColecao<ListaBensXML>;
using RepositorioBemXML = RepositorioListaXML<ListaBensXML>;

} // namespace zirk
