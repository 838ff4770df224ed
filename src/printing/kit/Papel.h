#pragma once

#include <QPageSize>

#include <string>
#include <string_view>
#include <vector>

namespace zirk::relatorio {

// The paper a report is printed on, chosen by name: "Carta" (8.5 x 11 in) or "A4" (8.2708 x 11.6875 in).
class Papel
{
public:
    static Papel Carta();
    static Papel A4();
    // Raises std::invalid_argument for a name other than "Carta" and "A4".
    static Papel PorNome(std::string_view nome);

    // The name the paper goes by when the printer offers none of its own for it.
    const std::string &Nome() const { return m_nome; }
    double LarguraPolegadas() const { return m_largura; }
    double AlturaPolegadas() const { return m_altura; }

    // The name of this paper in a printer's list: every name holding one of its marks ("arta",
    // "etter"; "A4", "a4") is taken in turn, so the last one wins; with none, its own name.
    std::string NomeEntre(const std::vector<std::string> &nomesDaImpressora) const;

    QPageSize Tamanho() const;

private:
    Papel(std::string nome, std::vector<std::string> marcas, double largura, double altura);

    std::string m_nome;
    std::vector<std::string> m_marcas;
    double m_largura;
    double m_altura;
};

} // namespace zirk::relatorio
