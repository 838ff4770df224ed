#pragma once

#include "model/declaration/Endereco.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The address as the child Endereco of the taxpayer's element.
class FabricaEndereco
{
public:
    // The twelve texts and ContactarViaEmail, the children UF and Municipio, then CodigoExterior,
    // CodigoPais and TipoEndereco; a null address gives the bare element.
    static pugi::xml_node GerarElemento(const Endereco *endereco, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // The kind of address is read first, so that the CEP is cut to 8 or 9 characters by its setter.
    static std::unique_ptr<Endereco> LerElemento(pugi::xml_node no);
};

} // namespace zirk
