#include "common/store/EsperadoNoXml.h"

#include <pugixml.hpp>

#include <sstream>

namespace zirk::teste {

// A step "Nome[n]" is the n-th child of that name.
pugi::xml_node ElementoNoCaminho(pugi::xml_node raiz, const std::string &caminho)
{
    pugi::xml_node no = raiz;
    std::istringstream passos(caminho);
    std::string passo;
    while (no && std::getline(passos, passo, '/')) {
        int posicao = 1;
        if (const auto colchete = passo.find('['); colchete != std::string::npos) {
            posicao = std::stoi(passo.substr(colchete + 1));
            passo.resize(colchete);
        }
        pugi::xml_node filho = no.child(passo.c_str());
        for (int i = 1; filho && i < posicao; ++i)
            filho = filho.next_sibling(passo.c_str());
        no = filho;
    }
    return no;
}

std::vector<std::string> Divergencias(const std::string &xml, const std::vector<Esperado> &esperados)
{
    pugi::xml_document documento;
    if (!documento.load_string(xml.c_str()))
        return {"the file is no XML"};
    std::vector<std::string> divergencias;
    for (const Esperado &esperado : esperados) {
        const pugi::xml_node no = ElementoNoCaminho(documento.document_element(), esperado.caminho);
        const std::string gravado = no.attribute(esperado.atributo.c_str()).value();
        if (esperado.atributo.empty()) {
            if (no)
                divergencias.push_back(esperado.caminho + ": written, and should not be");
        } else if (!no)
            divergencias.push_back(esperado.caminho + ": no such element");
        else if (gravado != esperado.valor)
            divergencias.push_back(esperado.caminho + "@" + esperado.atributo + ": '" + esperado.valor
                                   + "' != '" + gravado + "'");
    }
    return divergencias;
}

std::string ElementoComoTexto(const std::string &xml, const std::string &caminho)
{
    pugi::xml_document documento;
    if (!documento.load_string(xml.c_str()))
        return {};
    const pugi::xml_node no = ElementoNoCaminho(documento.document_element(), caminho);
    if (!no)
        return {};
    std::ostringstream texto;
    no.print(texto, "  ");
    return texto.str();
}

} // namespace zirk::teste
