#include "Jornada.h"

#include <pugixml.hpp>

#include <sstream>

namespace zirk::teste::jornada {

namespace {

// The element at the path below `raiz`; a step "Nome[n]" is the n-th child of that name.
pugi::xml_node Elemento(pugi::xml_node raiz, const std::string &caminho)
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

} // namespace

void Percorrer(const std::vector<Passo> &passos)
{
    for (const Passo &passo : passos) {
        for (const QKeySequence &tecla : passo.teclas)
            teclado::Pressionar(tecla);
        teclado::Digitar(passo.texto);
        teclado::Tab(passo.tabs);
    }
}

void PercorrerAdiante(const std::vector<Passo> &passos)
{
    std::vector<teclado::Toque> toques;
    for (const Passo &passo : passos) {
        for (const QKeySequence &tecla : passo.teclas)
            toques.push_back(teclado::Combinacao(tecla));
        for (QChar caractere : passo.texto)
            toques.push_back(teclado::Caractere(caractere));
        for (int i = 0; i < passo.tabs; ++i)
            toques.push_back(teclado::Combinacao(QKeySequence(Qt::Key_Tab)));
    }
    teclado::DigitarAdiante(toques, teclado::CaixaAoFim::Falha);
}

std::vector<std::string> Divergencias(const std::string &xml, const std::vector<Esperado> &esperados)
{
    pugi::xml_document documento;
    if (!documento.load_string(xml.c_str()))
        return {"the file is no XML"};
    std::vector<std::string> divergencias;
    for (const Esperado &esperado : esperados) {
        const pugi::xml_node no = Elemento(documento.document_element(), esperado.caminho);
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

} // namespace zirk::teste::jornada
