#pragma once

#include "printing/kit/Bloco.h"

#include <deque>
#include <vector>

namespace zirk::relatorio {

// Distributes the laid-out blocks of the sections over pages of the given height. A block is never
// cut unless it is taller than a whole page (then only between its lines); a list's header stays
// with the first row after it and is printed again above the rows that a page break carries over.
class Paginacao
{
public:
    // A block of a section in print order: a fixed band, a list header, a row or a list footer.
    struct Unidade
    {
        const Bloco *bloco;
        // The list header printed again when a page break falls before this row, or none.
        const Bloco *cabecalhoRepetido = nullptr;
        // Kept on one page with the unit after it.
        bool grudaNoProximo = false;
    };

    struct Colocacao
    {
        const Bloco *bloco;
        double y;
    };

    struct Pagina
    {
        std::vector<Colocacao> blocos;
        // The top and bottom of each section's box on this page.
        std::vector<std::pair<double, double>> molduras;
    };

    Paginacao(double alturaUtil, double espacoEntreSecoes, double folgaDaMoldura);

    void ColocarSecao(const std::vector<Unidade> &unidades, bool mantidaJunta, bool moldura);
    // At least one page, empty when no section was placed.
    const std::vector<Pagina> &Paginas() const { return m_paginas; }

private:
    void ColocarUnidade(const std::vector<Unidade> &unidades, std::size_t indice);
    void Colocar(const Bloco &bloco);
    void Acrescentar(const Bloco &bloco);
    void QuebrarPagina();
    void AbrirMoldura();
    void FecharMoldura();
    bool PaginaVazia() const { return m_paginas.back().blocos.empty(); }
    double Livre() const;

    double m_alturaUtil;
    double m_espaco;
    double m_folga;
    std::vector<Pagina> m_paginas;
    std::deque<Bloco> m_pedacos;
    double m_y = 0;
    bool m_comMoldura = false;
    double m_topoMoldura = 0;
    bool m_molduraVazia = true;
};

} // namespace zirk::relatorio
