#pragma once

#include "store/core/DocumentoXML.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The list factory of a family, built on its item factory. `Familia` names:
//   using Item; using Fabrica;                       the entity and its item factory
//   static constexpr const char *Elemento;           the name of one item's element
// and the item factory offers GerarElemento, LerElemento and EhVazio (a blank item, never written).
template<class Familia>
class FabricaColecao
{
public:
    using Item = typename Familia::Item;
    using Fabrica = typename Familia::Fabrica;

    // A new list element holding one child per item that is not blank, in the list's order.
    static pugi::xml_node GerarLista(const std::vector<Item *> *itens, const std::string &nome,
                                     pugi::xml_document *documento, const std::string &uri)
    {
        pugi::xml_node lista = DocumentoXML::NovoElemento(documento, nome, uri);
        if (!lista || !itens)
            return lista;
        for (const Item *item : *itens)
            if (!Fabrica::EhVazio(*item))
                DocumentoXML::Anexar(lista, Fabrica::GerarElemento(item, Familia::Elemento, documento, uri));
        return lista;
    }

    // One item per child named as the family's item element, in document order.
    static std::vector<std::unique_ptr<Item>> LerLista(pugi::xml_node lista)
    {
        std::vector<std::unique_ptr<Item>> itens;
        for (pugi::xml_node filho : lista.children(Familia::Elemento))
            if (filho.type() == pugi::node_element)
                itens.push_back(Fabrica::LerElemento(filho));
        return itens;
    }
};

} // namespace zirk
