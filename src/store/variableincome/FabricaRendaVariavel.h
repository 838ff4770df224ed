#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/variableincome/RendaVariavel.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The element of one month of variable income: the month and its six values as attributes, then the
// children GCComuns and GCDayTrade with the market values of each kind of operation.
class FabricaRendaVariavel
{
public:
    static constexpr const char *AtributoMes = "Mes";
    static constexpr const char *ElementoComuns = "GCComuns";
    static constexpr const char *ElementoDayTrade = "GCDayTrade";

    // A new loose element of the scratch document; attributes and children only when there is a month.
    static pugi::xml_node GerarElemento(const RendaVariavel *mes, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // The month the element names; one whose month is missing or not a number reads as month 0,
    // which the list drops. A missing child reads as zeros.
    static std::unique_ptr<RendaVariavel> LerElemento(pugi::xml_node no, const IdDeclaracao &id);
    // A month is always written.
    static bool EhVazio(const RendaVariavel &) { return false; }
};

} // namespace zirk
