#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/Conjuge.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The spouse's data as the child Conjuge of the taxpayer's element.
class FabricaConjuge
{
public:
    // CPF (only when not empty), the five amounts and the two tri-states ("S", "N" or a blank).
    static pugi::xml_node GerarElemento(const Conjuge *conjuge, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // The spouse is made with the declarant's CPF of the declaration; a bad value keeps its default.
    static std::unique_ptr<Conjuge> LerElemento(pugi::xml_node no, const IdDeclaracao &id);
};

} // namespace zirk
