#pragma once

#include "model/common/IdDeclaracao.h"
#include "store/kit/DescricaoListaXML.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The list factory of a family, built on its item factory: blank items are never written; children
// with another name than the item element are ignored when reading.
template<class D> class FabricaColecao
{
public:
    using Item = typename D::Item;
    using Fabrica = FabricaDe<D>;

    // A new list element holding one child per item that is not blank, in the list's order.
    // `extras` go on to the item factory after its own arguments (the kind of a list whose items
    // are of several classes).
    template<class... Extras>
    static pugi::xml_node GerarLista(const std::vector<Item *> *itens, const std::string &nome,
                                     pugi::xml_document *documento, const std::string &uri,
                                     const Extras &...extras)
    {
        pugi::xml_node lista = DocumentoXML::NovoElemento(documento, nome, uri);
        if (!lista || !itens)
            return lista;
        // The items are in the list's namespace: made without a declaration of their own, which
        // placing them under the list would only remove again.
        const std::string semDeclaracao;
        for (const Item *item : *itens)
            if (!Fabrica::EhVazio(*item))
                DocumentoXML::Anexar(
                    lista, Fabrica::GerarElemento(item, D::Elemento, documento, semDeclaracao, extras...));
        return lista;
    }

    // One item per child named as the family's item element, in document order.
    template<class... Extras>
    static std::vector<std::unique_ptr<Item>> LerLista(pugi::xml_node lista, const IdDeclaracao &id,
                                                       const Extras &...extras)
    {
        std::vector<std::unique_ptr<Item>> itens;
        for (pugi::xml_node filho : lista.children(D::Elemento))
            if (filho.type() == pugi::node_element)
                itens.push_back(Fabrica::LerElemento(filho, id, extras...));
        return itens;
    }

    // Writes the list element again with only the items read from it that `manter` keeps, in their
    // order; nothing when there is no such element.
    template<class Manter, class... Extras>
    static void Reescrever(pugi::xml_node lista, const IdDeclaracao &id, const std::string &uri,
                           Manter manter, const Extras &...extras)
    {
        if (!lista)
            return;
        auto lidos = LerLista(lista, id, extras...);
        std::vector<Item *> mantidos;
        for (const auto &item : lidos)
            if (manter(*item))
                mantidos.push_back(item.get());
        pugi::xml_document rascunho;
        DocumentoXML::Substituir(lista, GerarLista(&mantidos, lista.name(), &rascunho, uri, extras...));
    }
};

} // namespace zirk
