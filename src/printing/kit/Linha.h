#pragma once

#include "printing/kit/Celula.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zirk::relatorio {

// One line of a band: its cells from left to right, optional rules across the whole width and an
// optional condition on the record that leaves the line out (and closes the gap it would leave).
class Linha
{
public:
    using Condicao = std::function<bool(int registro)>;

    Linha(std::initializer_list<Celula> celulas);
    explicit Linha(std::vector<Celula> celulas);

    // A section's title in bold with a rule under it and, optionally, a note at the right margin
    // (such as "(Valores em Reais)").
    static Linha Titulo(const std::string &titulo, const std::string &notaADireita = {});

    Linha ReguaAcima() const;
    Linha ReguaAbaixo() const;
    Linha VisivelSe(Condicao condicao) const;

    const std::vector<Celula> &Celulas() const { return m_celulas; }
    bool GetReguaAcima() const { return m_reguaAcima; }
    bool GetReguaAbaixo() const { return m_reguaAbaixo; }
    bool Visivel(int registro) const { return !m_condicao || m_condicao(registro); }

private:
    std::vector<Celula> m_celulas;
    bool m_reguaAcima = false;
    bool m_reguaAbaixo = false;
    Condicao m_condicao;
};

// Lines printed together: a page band, the fixed lines of a section, a list's header, row or footer.
using Banda = std::vector<Linha>;

} // namespace zirk::relatorio
