#include "AmbienteFicha.h"

#include <pugixml.hpp>

namespace zirk::teste {

std::vector<std::map<std::string, std::string>> AmbienteFicha::NoDisco(const char *lista) const
{
    pugi::xml_document documento;
    const std::string texto = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(id.GetIDDeclaracao()));
    EXPECT_TRUE(documento.load_string(texto.c_str()));
    std::vector<std::map<std::string, std::string>> itens;
    for (pugi::xml_node item : documento.document_element().child(lista).children()) {
        std::map<std::string, std::string> campos;
        for (pugi::xml_attribute atributo : item.attributes())
            campos[atributo.name()] = atributo.value();
        itens.push_back(std::move(campos));
    }
    return itens;
}

} // namespace zirk::teste
