#pragma once

#include "model/declaration/Eleicao.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// A donation as the element Eleicao of the list Eleicoes.
class FabricaEleicao
{
public:
    // Attributes in this order: Descricao, NI, ValorDoacao.
    static pugi::xml_node GerarElemento(const Eleicao *eleicao, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    static std::unique_ptr<Eleicao> LerElemento(pugi::xml_node no);
    static bool EhVazio(const Eleicao &eleicao);
};

} // namespace zirk
