#pragma once

#include "model/declaration/InformacoesBancarias.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The bank data of a declaration, the child InformacoesBancarias of DadosDeclaracao. Attributes in
// this order: DebitoAutomatico ("1" or "0"), CodigoBanco, CodigoAgencia, DVAgencia, ContaCorrente,
// DVContaCorrente. The factory shape is told on FabricaIdDeclaracao.
class FabricaInformacoesBancarias
{
public:
    static constexpr const char *NomeElemento = "InformacoesBancarias";

    static pugi::xml_node GerarElemento(const InformacoesBancarias *dados, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // The defaults for an empty node; the automatic debit is on only for the text "1".
    static std::unique_ptr<InformacoesBancarias> LerElemento(pugi::xml_node no);
};

} // namespace zirk
