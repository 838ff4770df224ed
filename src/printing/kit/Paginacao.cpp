/*
 * Stacks the blocks of each section down the page, with m_y as the next free height, and opens a
 * page when a block lacks room. ColocarSecao opens the frame, places the units in order and closes
 * it; a page break in between closes the frame on the old page and reopens it on the new one.
 * Pages hold pointers only, so the caller's blocks must outlive them, and the pieces cut here live
 * in m_pedacos.
 */
#include "printing/kit/Paginacao.h"

#include <numeric>

namespace zirk::relatorio {

Paginacao::Paginacao(double alturaUtil, double espacoEntreSecoes, double folgaDaMoldura)
    : m_alturaUtil(alturaUtil)
    , m_espaco(espacoEntreSecoes)
    , m_folga(folgaDaMoldura)
    , m_paginas(1)
{
}

void Paginacao::ColocarSecao(const std::vector<Unidade> &unidades, bool mantidaJunta, bool moldura)
{
    const double total
        = std::accumulate(unidades.begin(), unidades.end(), 0.0,
                          [](double soma, const Unidade &u) { return soma + u.bloco->Altura(); });
    if (total <= 0) {
        return;
    }
    m_comMoldura = moldura;
    if (!PaginaVazia()) {
        m_y += m_espaco;
        const double comFolgas = total + (moldura ? 2 * m_folga : 0);
        const bool cabeNumaPagina = comFolgas <= m_alturaUtil;
        // With a usable height of 100, m_y at 70 and a section of 28 plus two margins of 2, the
        // end would be 102, so the section starts a new page. One taller than a page starts here,
        // since moving it would not avoid a break.
        if (mantidaJunta && cabeNumaPagina && m_y + comFolgas > m_alturaUtil) {
            m_paginas.emplace_back();
            m_y = 0;
        }
    }
    AbrirMoldura();
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        ColocarUnidade(unidades, i);
    }
    FecharMoldura();
}

void Paginacao::ColocarUnidade(const std::vector<Unidade> &unidades, std::size_t indice)
{
    const Unidade &unidade = unidades[indice];
    if (unidade.bloco->Altura() <= 0) {
        return;
    }
    double precisa = unidade.bloco->Altura();
    // A header of 10 before a row of 5 needs 15: with 12 free, both go to the next page.
    if (unidade.grudaNoProximo && indice + 1 < unidades.size()) {
        precisa += unidades[indice + 1].bloco->Altura();
    }
    if (precisa > Livre() && !PaginaVazia()) {
        QuebrarPagina();
        if (unidade.cabecalhoRepetido) {
            Colocar(*unidade.cabecalhoRepetido);
        }
    }
    Colocar(*unidade.bloco);
}

void Paginacao::Colocar(const Bloco &bloco)
{
    // A block gets here without room only when it is taller than what a page offers: it is cut
    // between its lines and carried over.
    const Bloco *restante = &bloco;
    while (restante->Altura() > Livre()) {
        auto [antes, depois] = restante->Dividir(Livre());
        if (antes.Altura() > Livre() && !PaginaVazia()) {
            QuebrarPagina();
            continue;
        }
        if (depois.Altura() <= 0) {
            break; // a single line taller than the page goes as it is
        }
        // A deque keeps its elements in place as it grows at the end, which the pointers in the
        // pages and in restante rely on.
        Acrescentar(m_pedacos.emplace_back(std::move(antes)));
        restante = &m_pedacos.emplace_back(std::move(depois));
        QuebrarPagina();
    }
    Acrescentar(*restante);
}

void Paginacao::Acrescentar(const Bloco &bloco)
{
    m_paginas.back().blocos.push_back({&bloco, m_y});
    m_y += bloco.Altura();
    m_molduraVazia = false;
}

void Paginacao::QuebrarPagina()
{
    FecharMoldura();
    m_paginas.emplace_back();
    m_y = 0;
    AbrirMoldura();
}

void Paginacao::AbrirMoldura()
{
    m_topoMoldura = m_y;
    m_molduraVazia = true;
    if (m_comMoldura) {
        m_y += m_folga;
    }
}

void Paginacao::FecharMoldura()
{
    // A frame without blocks is not recorded: this happens when a section's first unit breaks the
    // page at once.
    if (!m_comMoldura || m_molduraVazia) {
        return;
    }
    m_y += m_folga;
    m_paginas.back().molduras.emplace_back(m_topoMoldura, m_y);
}

double Paginacao::Livre() const
{
    return m_alturaUtil - m_y - (m_comMoldura ? m_folga : 0);
}

} // namespace zirk::relatorio
