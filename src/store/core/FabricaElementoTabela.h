#pragma once

#include "model/tables/ElementoTabela.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// A reference-table row held by an entity (the taxpayer's municipality, state, occupation...), as an
// element of any name with the attributes Codigo and Descricao, each written only when not empty.
// The factory shape is told on FabricaIdDeclaracao.
class FabricaElementoTabela
{
public:
    static pugi::xml_node GerarElemento(const ElementoTabela *linha, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // An empty row for an empty node; a missing attribute reads as empty text.
    static std::unique_ptr<ElementoTabela> LerElemento(pugi::xml_node no);
};

} // namespace zirk
