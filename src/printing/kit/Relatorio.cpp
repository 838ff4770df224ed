/*
 * Holds a report's paper, page bands and sections, and derives the page layout from them. A new
 * report starts on A4 with the page count at the right of its footer.
 */
#include "printing/kit/Relatorio.h"

#include <QMarginsF>

#include <stdexcept>

namespace zirk::relatorio {

Relatorio::Relatorio()
    : m_papel(Papel::A4())
    , m_rodapePagina {Linha {Celula::PaginaDePaginas().AteOFim().Direita()}}
{
}

Secao &Relatorio::Adicionar(Secao secao)
{
    return m_secoes.emplace_back(std::move(secao));
}

// Adicionar accepts a name already in use, so this lookup and Procurar stop at the first section
// that has it.
bool Relatorio::Contem(const std::string &nome) const
{
    for (const Secao &secao : m_secoes) {
        if (secao.Nome() == nome) {
            return true;
        }
    }
    return false;
}

Secao &Relatorio::Procurar(const std::string &nome)
{
    for (Secao &secao : m_secoes) {
        if (secao.Nome() == nome) {
            return secao;
        }
    }
    throw std::out_of_range("O relatório não tem a seção " + nome + ".");
}

QPageLayout Relatorio::LayoutDaPagina(const QPageSize &tamanho) const
{
    // The size is passed as it is; the orientation alone turns the page, and all four margins are
    // equal.
    return QPageLayout(tamanho, m_paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter);
}

} // namespace zirk::relatorio
