#include "ConteudoEsperado.h"

#include "common/store/EsperadoNoXml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zirk::caixapreta {

namespace {

// The attributes of the element that the expected item names, as the file holds them; a name with a path
// ("Endereco/Logradouro") is an attribute of the element at that path below it.
Atributos Lidos(pugi::xml_node elemento, const Atributos &esperado)
{
    Atributos lidos;
    for (const auto &[nome, valor] : esperado) {
        const auto barra = nome.rfind('/');
        const pugi::xml_node dono = barra == std::string::npos
            ? elemento
            : teste::ElementoNoCaminho(elemento, nome.substr(0, barra));
        const pugi::xml_attribute atributo
            = dono.attribute(barra == std::string::npos ? nome.c_str() : nome.c_str() + barra + 1);
        // An attribute not written is an empty one.
        lidos[nome] = atributo ? atributo.value() : valor.empty() ? "" : "(none)";
    }
    return lidos;
}

} // namespace

std::string ConteudoEsperado::Texto(const Atributos &item)
{
    std::string texto;
    for (const auto &[nome, valor] : item)
        texto += (texto.empty() ? "" : " ") + nome + "=\"" + valor + "\"";
    return "{" + texto + "}";
}

std::vector<std::string> ConteudoEsperado::Divergencias(const std::string &xml) const
{
    pugi::xml_document documento;
    if (!documento.load_string(xml.c_str()))
        return {"the file is no XML"};
    const pugi::xml_node pai = teste::ElementoNoCaminho(documento.document_element(), caminho);
    if (!pai)
        return {"no element " + caminho};
    std::vector<pugi::xml_node> elementos;
    if (item.empty())
        elementos.push_back(pai);
    for (pugi::xml_node filho = pai.child(item.c_str()); !item.empty() && filho;
         filho = filho.next_sibling(item.c_str()))
        elementos.push_back(filho);
    std::vector<std::string> divergencias;
    const std::string onde = (caminho.empty() ? "" : caminho + "/") + item;
    if (emOrdem) {
        if (elementos.size() != itens.size())
            divergencias.push_back(onde + ": " + std::to_string(elementos.size()) + " elements, not "
                                   + std::to_string(itens.size()));
        for (size_t i = 0; i < std::min(elementos.size(), itens.size()); ++i) {
            Atributos lidos = Lidos(elementos[i], itens[i]);
            Atributos esperados = itens[i];
            if (lidos == esperados)
                continue;
            // An item of many attributes is told by those that differ.
            if (esperados.size() > 8) {
                for (auto atributo = esperados.begin(); atributo != esperados.end();) {
                    if (lidos[atributo->first] == atributo->second) {
                        lidos.erase(atributo->first);
                        atributo = esperados.erase(atributo);
                    } else {
                        ++atributo;
                    }
                }
            }
            divergencias.push_back(onde + "[" + std::to_string(i + 1) + "]: " + Texto(lidos) + ", not "
                                   + Texto(esperados));
        }
        return divergencias;
    }
    // Each item of the file takes away one item expected that it matches whole; what is left on either
    // side is missing or stray.
    std::vector<Atributos> faltam = itens;
    for (const pugi::xml_node &elemento : elementos) {
        const auto igual = std::find_if(faltam.begin(), faltam.end(), [&](const Atributos &esperado) {
            return Lidos(elemento, esperado) == esperado;
        });
        if (igual != faltam.end()) {
            faltam.erase(igual);
            continue;
        }
        const Atributos lidos = itens.empty() ? Atributos {} : Lidos(elemento, itens.front());
        divergencias.push_back(onde + ": a stray item " + Texto(lidos));
    }
    for (const Atributos &esperado : faltam)
        divergencias.push_back(onde + ": no item " + Texto(esperado));
    return divergencias;
}

} // namespace zirk::caixapreta
