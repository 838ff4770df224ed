#pragma once

#include "gui/controls/TXStringColumnItem.h"

#include <memory>
#include <vector>

namespace zirk {

class TXStringGrid;

// The column items of a TXStringGrid, always one per grid column: the grid calls Ajustar when its
// column count changes and Mover when a column moves.
class TXStringColumns
{
public:
    explicit TXStringColumns(TXStringGrid &grade)
        : m_grade(grade)
    {
    }

    int Count() const { return static_cast<int>(m_itens.size()); }
    TXStringColumnItem &operator[](int indice) const { return *m_itens.at(indice); }

    // New items take the grid's colours and fonts; items beyond the count go from the last one down.
    void Ajustar(int colunas);
    void Mover(int de, int para);
    void Limpar() { Ajustar(0); }

private:
    void Renumerar();

    TXStringGrid &m_grade;
    std::vector<std::unique_ptr<TXStringColumnItem>> m_itens;
};

} // namespace zirk
