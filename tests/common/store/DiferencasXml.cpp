/*
 * Compares two XML trees and collects the differing fields by path. Comparar handles one pair of
 * elements: first the union of their attributes, then their children grouped by name.
 * CompararItens pairs the items of each group by likeness and calls Comparar on each pair, so the
 * two recurse down the tree together. Findings go through Anotar into one map, where the first
 * example for a name stays. Paths carry no item position, so the same field in several items of a
 * list gives one entry.
 */
#include "common/store/DiferencasXml.h"

#include <algorithm>
#include <sstream>

namespace zirk::teste {

namespace {

std::string Valor(pugi::xml_attribute atributo)
{
    // Keeps an attribute that is not written, "(nenhum)", apart from one written empty, which
    // shows as a pair of quotes.
    return atributo ? "\"" + std::string(atributo.value()) + "\"" : "(nenhum)";
}

// The elements under `no`, or those of that name, in their order.
std::vector<pugi::xml_node> Filhos(pugi::xml_node no, const std::string &nome = "")
{
    std::vector<pugi::xml_node> filhos;
    for (const pugi::xml_node filho : no.children())
        if (filho.type() == pugi::node_element && (nome.empty() || nome == filho.name()))
            filhos.push_back(filho);
    return filhos;
}

std::string Texto(pugi::xml_node no)
{
    std::ostringstream texto;
    // Raw format adds no indentation, so equal elements at different depths give equal text.
    no.print(texto, "", pugi::format_raw);
    return texto.str();
}

// How many attributes, and whole child elements in the same place, two items share.
int Semelhanca(pugi::xml_node a, pugi::xml_node b)
{
    int iguais = 0;
    // An attribute missing in `b` reads as empty text, so it counts as shared when the one in `a`
    // is empty.
    for (const pugi::xml_attribute atributo : a.attributes())
        iguais += std::string(atributo.value()) == b.attribute(atributo.name()).value() ? 1 : 0;
    const std::vector<pugi::xml_node> filhosA = Filhos(a), filhosB = Filhos(b);
    // Children are paired by position and compared whole: one changed attribute deep inside loses
    // that child's point.
    for (size_t i = 0; i < std::min(filhosA.size(), filhosB.size()); ++i)
        iguais += Texto(filhosA[i]) == Texto(filhosB[i]) ? 1 : 0;
    return iguais;
}

} // namespace

bool DiferencasXml::Vazio(pugi::xml_node no) const
{
    // In this mode an attribute written blank already makes the element count as something; in the
    // other, blanks are ignored at every depth.
    if (m_ausente == Ausente::Diferente)
        return !no.first_attribute() && Filhos(no).empty();
    for (const pugi::xml_attribute atributo : no.attributes())
        if (!ValorEmBranco(atributo.value()))
            return false;
    const std::vector<pugi::xml_node> filhos = Filhos(no);
    return std::all_of(filhos.begin(), filhos.end(), [this](pugi::xml_node filho) { return Vazio(filho); });
}

bool DiferencasXml::Iguais(pugi::xml_attribute a, pugi::xml_attribute d) const
{
    if (a && d && std::string(a.value()) == d.value())
        return true;
    // A missing attribute reads as empty text, which is blank: "0,00" against none is equal under
    // ComoBranco and a difference under Diferente.
    return m_ausente == Ausente::ComoBranco && ValorEmBranco(a.value()) && ValorEmBranco(d.value());
}

void DiferencasXml::Comparar(pugi::xml_node antes, pugi::xml_node depois, const std::string &caminho)
{
    std::set<std::string> atributos;
    for (const pugi::xml_node no : {antes, depois})
        for (const pugi::xml_attribute atributo : no.attributes())
            atributos.insert(atributo.name());
    for (const std::string &nome : atributos) {
        const pugi::xml_attribute a = antes.attribute(nome.c_str());
        const pugi::xml_attribute d = depois.attribute(nome.c_str());
        if (!Iguais(a, d))
            Anotar(caminho + "@" + nome, Valor(a) + " -> " + Valor(d));
    }
    // Each family has its place whatever order the elements were first written in: the children are
    // compared by name.
    std::set<std::string> nomes;
    for (const pugi::xml_node no : {antes, depois})
        for (const pugi::xml_node filho : Filhos(no))
            nomes.insert(filho.name());
    for (const std::string &nome : nomes)
        CompararItens(Filhos(antes, nome), Filhos(depois, nome), caminho + "/" + nome);
}

// Each item is matched with the item of the other side most like it, so that a list that came back in
// another order is named once for its order and then for the fields that differ.
void DiferencasXml::CompararItens(const std::vector<pugi::xml_node> &de,
                                  const std::vector<pugi::xml_node> &para, const std::string &caminho)
{
    std::vector<bool> usado(para.size(), false);
    bool fora = false;
    for (size_t i = 0; i < de.size(); ++i) {
        // The size of `para` stands for "no free item". Starting the likeness at -1 lets an item
        // that shares nothing (0) still take a free one, and the strict comparison keeps the first
        // of equals.
        size_t melhor = para.size();
        int semelhanca = -1;
        for (size_t j = 0; j < para.size(); ++j)
            if (!usado[j] && Semelhanca(de[i], para[j]) > semelhanca) {
                melhor = j;
                semelhanca = Semelhanca(de[i], para[j]);
            }
        if (melhor == para.size()) {
            if (!Vazio(de[i]))
                Anotar(caminho + " (perdido)", "");
            continue;
        }
        // Each item of `para` is taken once, in the order of `de`. From A, B to B alone, A takes B
        // and shows its field differences, and the second item is the one reported lost.
        usado[melhor] = true;
        // An item put in front also counts as a change of order: from B to A, B, the old B matches
        // index 1 instead of 0, giving both " (a mais)" and " (ordem)".
        fora = fora || melhor != i;
        Comparar(de[i], para[melhor], caminho);
    }
    for (size_t j = 0; j < para.size(); ++j)
        if (!usado[j] && !Vazio(para[j]))
            Anotar(caminho + " (a mais)", "");
    if (fora)
        Anotar(caminho + " (ordem)", "");
}

bool ValorEmBranco(const std::string &valor)
{
    // Text made only of zeros, commas and points is blank: "0,00" is, "0,50" is not.
    return valor.empty() || valor == "false" || valor == "N"
        || valor.find_first_not_of("0,.") == std::string::npos;
}

void CamposPreenchidos(pugi::xml_node no, const std::string &caminho, std::set<std::string> &cheios,
                       std::set<std::string> &vazios)
{
    for (const pugi::xml_attribute atributo : no.attributes()) {
        (ValorEmBranco(atributo.value()) ? vazios : cheios).insert(caminho + "@" + atributo.name());
    }
    for (const pugi::xml_node filho : Filhos(no))
        CamposPreenchidos(filho, caminho + "/" + filho.name(), cheios, vazios);
}

std::map<std::string, std::string> DiferencasEntreTextos(const std::string &antes, const std::string &depois)
{
    pugi::xml_document a;
    pugi::xml_document d;
    // If either text does not parse, the two are compared as plain strings, so identical ones
    // still give no difference.
    if (!a.load_string(antes.c_str()) || !d.load_string(depois.c_str()))
        return antes == depois ? std::map<std::string, std::string> {}
                               : std::map<std::string, std::string> {{"(not XML)", "the bytes differ"}};
    DiferencasXml diferencas(DiferencasXml::Ausente::ComoBranco);
    diferencas.Comparar(a.document_element(), d.document_element(), a.document_element().name());
    return diferencas.PorNome();
}

} // namespace zirk::teste
