/*
 * Describes the two papers and finds which entry of a printer's list stands for one of them.
 * PorNome compares the whole name, case included, and throws for anything else.
 */
#include "printing/kit/Papel.h"

#include <QSizeF>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace zirk::relatorio {

Papel::Papel(std::string nome, std::vector<std::string> marcas, double largura, double altura)
    : m_nome(std::move(nome))
    , m_marcas(std::move(marcas))
    , m_largura(largura)
    , m_altura(altura)
{
}

Papel Papel::Carta()
{
    return Papel("Carta 8 ½ x 11 pol", {"arta", "etter"}, 8.5, 11);
}

Papel Papel::A4()
{
    return Papel("A4 210 x 297 mm", {"A4", "a4"}, 8.2708, 11.6875);
}

Papel Papel::PorNome(std::string_view nome)
{
    if (nome == "Carta") {
        return Carta();
    }
    if (nome == "A4") {
        return A4();
    }
    throw std::invalid_argument("Papel desconhecido: " + std::string(nome));
}

std::string Papel::NomeEntre(const std::vector<std::string> &nomesDaImpressora) const
{
    std::string escolhido = m_nome;
    for (const std::string &nome : nomesDaImpressora) {
        // A mark may stand anywhere in the name, and case counts: "etter" finds "Letter" and
        // "letter" but not "LETTER".
        const bool temMarca = std::any_of(m_marcas.begin(), m_marcas.end(), [&](const std::string &marca) {
            return nome.find(marca) != std::string::npos;
        });
        if (temMarca) {
            escolhido = nome;
        }
    }
    return escolhido;
}

QPageSize Papel::Tamanho() const
{
    // ExactMatch keeps Qt from swapping the size for a standard one that is merely close, so the
    // inches given here hold.
    return QPageSize(QSizeF(m_largura, m_altura), QPageSize::Inch, QString::fromStdString(m_nome),
                     QPageSize::ExactMatch);
}

} // namespace zirk::relatorio
