#include "common/store/EsperadoNoXml.h"

#include "common/store/DiferencasXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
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

namespace {

// A list the expected values name items of ("Bens/Bem[2]"): the element that holds it, the name of its
// items, and the items named with the attributes checked on any of them.
struct ListaNomeada
{
    std::string pai;
    std::string item;
    std::set<int> posicoes;
    std::set<std::string> atributos;
};

// The lists named by a position in the expected paths, each once, however many steps name it.
std::map<std::string, ListaNomeada> ListasNomeadas(const std::vector<Esperado> &esperados)
{
    std::map<std::string, ListaNomeada> listas;
    for (const Esperado &esperado : esperados) {
        std::string::size_type inicio = 0;
        while (inicio <= esperado.caminho.size()) {
            auto fim = esperado.caminho.find('/', inicio);
            if (fim == std::string::npos)
                fim = esperado.caminho.size();
            const std::string passo = esperado.caminho.substr(inicio, fim - inicio);
            if (const auto colchete = passo.find('['); colchete != std::string::npos) {
                const std::string pai = esperado.caminho.substr(0, inicio == 0 ? 0 : inicio - 1);
                const std::string item = passo.substr(0, colchete);
                ListaNomeada &lista = listas[pai + "/" + item];
                lista.pai = pai;
                lista.item = item;
                lista.posicoes.insert(std::stoi(passo.substr(colchete + 1)));
                // Only an attribute of the item itself tells what its siblings must not hold.
                if (fim == esperado.caminho.size() && !esperado.atributo.empty())
                    lista.atributos.insert(esperado.atributo);
            }
            inicio = fim + 1;
        }
    }
    return listas;
}

// The lists whose rows the file always holds, whatever was typed: the months of the incomes from
// individuals, of the rural receipts in Brazil and of the variable income, and the herd's species.
bool DeLinhasFixas(const ListaNomeada &lista)
{
    static const char *const fixas[]
        = {"RendsPF/RendimentoPFExterior",     "RendsPFDependente/RendimentoPFExterior",
           "ATIVIDADERURAL_BRASIL/RDsAR/RDAR", "RebanhosAR/RebanhoAR",
           "RendaVariaveis/RendaVariavel",     "RendaVariaveisPlanilha/RendaVariavelPlanilha"};
    const std::string caminho = lista.pai + "/" + lista.item;
    return std::any_of(std::begin(fixas), std::end(fixas), [&](const std::string &fixa) {
        return caminho.size() >= fixa.size()
            && caminho.compare(caminho.size() - fixa.size(), fixa.size(), fixa) == 0;
    });
}

// The items of a named list that no expected value names: an item typed that should not be there, or
// one the typing landed on by mistake (one that holds zeros or "N" only is stray all the same). A list of
// fixed rows leaves its rows not named blank where the named ones are checked.
void ItensSobrando(pugi::xml_node raiz, const ListaNomeada &lista, std::vector<std::string> &divergencias)
{
    const pugi::xml_node pai = lista.pai.empty() ? raiz : ElementoNoCaminho(raiz, lista.pai);
    const bool fixas = DeLinhasFixas(lista);
    int posicao = 0;
    for (pugi::xml_node item = pai.child(lista.item.c_str()); item;
         item = item.next_sibling(lista.item.c_str())) {
        ++posicao;
        if (lista.posicoes.count(posicao))
            continue;
        const std::string caminho
            = (lista.pai.empty() ? "" : lista.pai + "/") + lista.item + "[" + std::to_string(posicao) + "]";
        if (!fixas) {
            divergencias.push_back(caminho + ": an item nothing expects is stored");
            continue;
        }
        for (const std::string &atributo : lista.atributos) {
            const std::string valor = item.attribute(atributo.c_str()).value();
            if (ValorEmBranco(valor))
                continue;
            divergencias.push_back(caminho + "@" + atributo + ": '" + valor
                                   + "' is stored in an item nothing expects");
            break;
        }
    }
}

} // namespace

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
    for (const auto &[nome, lista] : ListasNomeadas(esperados))
        ItensSobrando(documento.document_element(), lista, divergencias);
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
