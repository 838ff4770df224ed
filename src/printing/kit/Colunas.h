#pragma once

#include "printing/kit/Linha.h"

#include <string>
#include <vector>

namespace zirk::relatorio {

// The columns of a list: each one a pair of cells, its head in the list's header and its field in the
// detail row, at the same place and width, so that a list is described once by its columns and the
// heads always stand over their values. The last column runs to the right margin.
class Colunas
{
public:
    struct Coluna
    {
        std::string cabeca;
        std::string campo;
        double largura = 0;
        bool direita = false;
        // The field breaks its text into as many lines as its width asks for.
        bool quebrando = false;
        // Head and field centred in the column (short answers under a longer head).
        bool centro = false;
        // The head's type size in points, where the heads of many columns share a line (such a head
        // keeps to its line); 0 for the usual one, whose head wraps within the column.
        double tamanhoCabeca = 0;
        // The head's second line, for a long head over a narrow column.
        std::string continuacao;
    };

    Colunas(std::vector<Coluna> colunas);

    // The heads in bold, with a rule under them.
    Linha Cabecas() const;
    // The heads and, on a line of their own, the second lines of those that have one; the rule goes
    // under the last line.
    Banda CabecasEmLinhas() const;
    Linha Campos() const;

private:
    Celula Cabeca(std::size_t indice, const std::string &texto) const;
    std::vector<Celula> PrimeirasLinhasDasCabecas() const;
    Celula NaColuna(std::size_t indice, Celula celula) const;

    std::vector<Coluna> m_colunas;
};

} // namespace zirk::relatorio
