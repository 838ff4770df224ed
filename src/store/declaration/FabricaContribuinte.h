#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/Contribuinte.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The declarant's identification as the element Contribuinte of the declaration document.
class FabricaContribuinte
{
public:
    static constexpr const char *NomeElemento = "Contribuinte";

    // DataNascimento (always written, also the empty date) and TituloEleitoral, then the children
    // NaturezaOcupacao, OcupacaoPrincipal, Endereco and Conjuge.
    static pugi::xml_node GerarElemento(const Contribuinte *contribuinte, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // A missing child reads as an empty record; the spouse gets the declarant's CPF of `id`.
    static std::unique_ptr<Contribuinte> LerElemento(pugi::xml_node no, const IdDeclaracao &id);
};

} // namespace zirk
