#pragma once

#include <vector>

namespace zirk {

// Items picked out of a family's list (such as the profits of one beneficiary), held as a list
// section's collection: it answers like the family's iterator, so the same table of columns feeds it.
template<class T> class ItensDaLista
{
public:
    explicit ItensDaLista(std::vector<T *> itens)
        : m_itens(std::move(itens))
    {
    }

    // Every item of an iterator, in its order; none for a missing iterator.
    template<class Iterador> static std::vector<T *> De(const Iterador *iterador)
    {
        std::vector<T *> itens;
        for (int i = 0; iterador && i < iterador->Quantidade(); ++i)
            itens.push_back(iterador->GetItem(i));
        return itens;
    }

    int Quantidade() const { return int(m_itens.size()); }
    T *GetItem(int posicao) const { return m_itens[std::size_t(posicao)]; }

private:
    std::vector<T *> m_itens;
};

} // namespace zirk
