#pragma once

#include "model/declaration/Bem.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// An asset as the element Bem of the list Bens.
class FabricaBem
{
public:
    // Attributes in this order: Discriminacao, Codigo, Localizacao, CodigoPais, ValorAnoAnterior,
    // ValorAnoAtual; a null asset gives the bare element.
    static pugi::xml_node GerarElemento(const Bem *bem, const std::string &nome, pugi::xml_document *documento,
                                        const std::string &uri);
    // An empty node gives a new asset; a number that does not convert keeps 0.
    static std::unique_ptr<Bem> LerElemento(pugi::xml_node no);
    // Nothing typed: never written (the location is not looked at).
    static bool EhVazio(const Bem &bem);
};

} // namespace zirk
