/*
 * Finds or builds the element of each rural set, and tells which set a node lies in. The element
 * is reached either directly on a document or through the LocalXML that the list descriptions
 * extend; both ways fill a new one through Preencher, so they give the same children in the same
 * order. ConjuntoDe goes the other way, from a stored node up to its set.
 */
#include "store/rural/FabricaAtividadeRural.h"

#include "store/core/DocumentoXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ResultadoARXML.h"

#include <string_view>

namespace zirk {

pugi::xml_node FabricaAtividadeRural::ObterElementoAtividadeRural(const std::string &uri,
                                                                  pugi::xml_document *documento,
                                                                  bool exterior)
{
    if (!documento || !documento->document_element())
        return {};
    pugi::xml_node raiz = documento->document_element();
    // The search comes first so that Preencher meets only a new element; on an existing one it
    // would append the six children a second time.
    if (pugi::xml_node existente = DocumentoXML::BuscarFilho(raiz, NomeElemento(exterior)))
        return existente;
    pugi::xml_node criado
        = DocumentoXML::ObterOuCriarFilho(raiz, NomeElemento(exterior), Antecessor(exterior));
    Preencher(criado, uri, exterior);
    return criado;
}

LocalXML FabricaAtividadeRural::Conjunto(bool exterior)
{
    // The flag is captured by value because the filler outlives this call inside the returned
    // LocalXML.
    return LocalXML::Filho(NomeElemento(exterior), Antecessor(exterior))
        .PreenchidoCom(
            [exterior](pugi::xml_node criado, const std::string &uri) { Preencher(criado, uri, exterior); });
}

std::optional<bool> FabricaAtividadeRural::ConjuntoDe(pugi::xml_node no)
{
    // The climb starts at the parent, so a set element is not matched by its own name. From
    // ATIVIDADERURAL_EXTERIOR/BensAR/BemAR it passes BensAR, then gives true. An empty node has no
    // parent and gives nullopt.
    for (pugi::xml_node acima = no.parent(); acima; acima = acima.parent()) {
        const std::string_view nome = acima.name();
        if (nome == ElementoBrasil)
            return false;
        if (nome == ElementoExterior)
            return true;
    }
    return std::nullopt;
}

// The herds of the five species and, in Brasil, the twelve months are there from the start: the
// sheets show them all and change them in place.
void FabricaAtividadeRural::Preencher(pugi::xml_node conjunto, const std::string &uri, bool exterior)
{
    conjunto.append_child(ListaIdentificacaoARXML::Lista);
    PreencherLinhasNovas<ListaRebanhoARXML>(conjunto.append_child(ListaRebanhoARXML::Lista), uri);
    conjunto.append_child(ListaBensARXML::Lista);
    conjunto.append_child(ListaDividasARXML::Lista);
    pugi::xml_node receitas = conjunto.append_child(ListaReceitasDespesasARXML::Lista);
    // Exterior starts with an empty list, since its rows are countries added by entry.
    if (!exterior)
        PreencherLinhasNovas<ListaReceitasDespesasARXML>(receitas, uri);
    conjunto.append_child(ResultadoARXML::Elemento);
}

} // namespace zirk
