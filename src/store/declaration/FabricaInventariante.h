#pragma once

#include "model/declaration/Inventariante.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The estate executor as the element Inventariante of the declaration document.
class FabricaInventariante
{
public:
    static constexpr const char *NomeElemento = "Inventariante";

    // CPFInventariante, NomeInventariante and EndInventariante.
    static pugi::xml_node GerarElemento(const Inventariante *inventariante, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // The CPF goes through its setter, which removes a mask.
    static std::unique_ptr<Inventariante> LerElemento(pugi::xml_node no);
};

} // namespace zirk
