#pragma once

#include "store/kit/LocalXML.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace zirk {

// The two sets of the rural activity in the declaration document: ATIVIDADERURAL_BRASIL right after
// RendImpostoPago and ATIVIDADERURAL_EXTERIOR right after it, each holding the lists and the result
// of its set. A set element is made complete the first time its set is used, so that every list and
// the result of a set always have their place.
class FabricaAtividadeRural
{
public:
    static constexpr const char *ElementoBrasil = "ATIVIDADERURAL_BRASIL";
    static constexpr const char *ElementoExterior = "ATIVIDADERURAL_EXTERIOR";

    static const char *NomeElemento(bool exterior) { return exterior ? ElementoExterior : ElementoBrasil; }
    // The root's child after which the set element is made.
    static const char *Antecessor(bool exterior) { return exterior ? ElementoBrasil : "RendImpostoPago"; }

    // The set element of the document's root, returned as it is when there is one; else made with its
    // six children (five herds, and twelve months in Brasil) right after its predecessor, or as the
    // root's last child. The document changes in memory only. An empty node when there is no
    // document or it has no root.
    static pugi::xml_node ObterElementoAtividadeRural(const std::string &uri, pugi::xml_document *documento,
                                                      bool exterior);

    // The place of the set element in the store's declaration document, made as above when missing;
    // the lists and the result of the set are its children.
    static LocalXML Conjunto(bool exterior);

    // The set whose element holds the node (true for Exterior); none for a node outside both.
    static std::optional<bool> ConjuntoDe(pugi::xml_node no);

private:
    static void Preencher(pugi::xml_node conjunto, const std::string &uri, bool exterior);
};

} // namespace zirk
