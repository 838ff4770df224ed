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
    };

    Colunas(std::vector<Coluna> colunas);

    // The heads in bold, with a rule under them.
    Linha Cabecas() const;
    Linha Campos() const;

private:
    Celula NaColuna(std::size_t indice, Celula celula) const;

    std::vector<Coluna> m_colunas;
};

} // namespace zirk::relatorio
