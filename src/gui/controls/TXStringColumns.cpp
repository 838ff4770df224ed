/*
 * Grows, shrinks and reorders the list of column items to match the grid's columns.
 */
#include "gui/controls/TXStringColumns.h"

namespace zirk {

void TXStringColumns::Ajustar(int colunas)
{
    while (Count() < colunas)
        m_itens.push_back(std::make_unique<TXStringColumnItem>(m_grade, Count()));
    while (Count() > colunas)
        m_itens.pop_back();
}

void TXStringColumns::Mover(int de, int para)
{
    auto item = std::move(m_itens.at(de));
    m_itens.erase(m_itens.begin() + de);
    // para counts after the removal: Mover(0, 2) turns A, B, C into B, C, A.
    m_itens.insert(m_itens.begin() + para, std::move(item));
    Renumerar();
}

void TXStringColumns::Renumerar()
{
    for (int i = 0; i < Count(); ++i)
        m_itens[i]->SetIndex(i);
}

} // namespace zirk
