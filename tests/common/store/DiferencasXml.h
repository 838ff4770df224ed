#pragma once

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zirk::teste {

// The fields whose values differ between two documents, each named by its elements' path and its
// attribute ("Declaracao/Bens/Bem@Codigo"), with the first pair of values seen. An element that holds
// nothing is the same as none; a list's item that one side lacks is named by its path and " (perdido)"
// or " (a mais)", and a list whose items came back in another order by its path and " (ordem)".
class DiferencasXml
{
public:
    // How an attribute that is not written compares with one written blank.
    enum class Ausente {
        // As a difference: the fields the writer writes are compared as it writes them.
        Diferente,
        // As the same: what was typed is compared, however its blanks are written.
        ComoBranco,
    };

    explicit DiferencasXml(Ausente ausente = Ausente::Diferente)
        : m_ausente(ausente)
    {
    }

    void Comparar(pugi::xml_node antes, pugi::xml_node depois, const std::string &caminho);

    const std::map<std::string, std::string> &PorNome() const { return m_porNome; }

private:
    void CompararItens(const std::vector<pugi::xml_node> &de, const std::vector<pugi::xml_node> &para,
                       const std::string &caminho);
    void Anotar(const std::string &nome, const std::string &exemplo) { m_porNome.emplace(nome, exemplo); }
    bool Vazio(pugi::xml_node no) const;
    bool Iguais(pugi::xml_attribute a, pugi::xml_attribute d) const;

    Ausente m_ausente;
    std::map<std::string, std::string> m_porNome;
};

// The fields two texts of one XML file hold differently, named as DiferencasXml names them, each with
// its two values; a field not written and one written blank are the same.
std::map<std::string, std::string> DiferencasEntreTextos(const std::string &antes, const std::string &depois);

// What a field holds before anything is typed in it: nothing, zero however written, false or "N".
bool ValorEmBranco(const std::string &valor);

// The fields, named as DiferencasXml names them, that hold a value somewhere under `no`, and those that
// hold only what a field holds before anything is typed in it (nothing, zero, false or "N").
void CamposPreenchidos(pugi::xml_node no, const std::string &caminho, std::set<std::string> &cheios,
                       std::set<std::string> &vazios);

} // namespace zirk::teste
