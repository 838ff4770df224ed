#pragma once

#include "model/declaration/Divida.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// A debt as the element Divida of the list Dividas.
class FabricaDivida
{
public:
    // Attributes in this order: Discriminacao, Codigo, ValorAnoAnterior, ValorAnoAtual.
    static pugi::xml_node GerarElemento(const Divida *divida, const std::string &nome, pugi::xml_document *documento,
                                        const std::string &uri);
    static std::unique_ptr<Divida> LerElemento(pugi::xml_node no);
    static bool EhVazio(const Divida &divida);
};

} // namespace zirk
