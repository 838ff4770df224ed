#pragma once

#include "base/runtime/Exception.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zirk {

// A list that owns its items: what is added belongs to the list until it is taken back or the list
// is destroyed. Its items are seen, in order, through a plain vector of pointers, which is what the
// iterators walk.
template<class T> class ListaPossuidora
{
public:
    ListaPossuidora() = default;
    // Takes over the items, in their order.
    explicit ListaPossuidora(std::vector<std::unique_ptr<T>> itens)
    {
        for (auto &item : itens)
            Adicionar(std::move(item));
    }
    ~ListaPossuidora() { Limpar(); }
    ListaPossuidora(const ListaPossuidora &) = delete;
    ListaPossuidora &operator=(const ListaPossuidora &) = delete;

    T *Adicionar(std::unique_ptr<T> item)
    {
        m_itens.push_back(item.get());
        return item.release();
    }

    // Takes the item out of the list and hands it back; nullptr when it is not in the list.
    std::unique_ptr<T> Retirar(const T *item)
    {
        auto pos = std::find(m_itens.begin(), m_itens.end(), item);
        if (pos == m_itens.end())
            return nullptr;
        std::unique_ptr<T> retirado(*pos);
        m_itens.erase(pos);
        return retirado;
    }

    void Limpar()
    {
        for (T *item : m_itens)
            delete item;
        m_itens.clear();
    }

    const std::vector<T *> &Itens() const { return m_itens; }
    size_t Quantidade() const { return m_itens.size(); }
    bool Vazia() const { return m_itens.empty(); }
    T *operator[](size_t i) const { return m_itens.at(i); }

private:
    std::vector<T *> m_itens;
};

// A shared view of the items of a list held elsewhere, kept alive by whoever shares it.
template<class T> using VisaoLista = std::shared_ptr<const std::vector<T *>>;

template<class T> VisaoLista<T> Visao(const std::shared_ptr<ListaPossuidora<T>> &lista)
{
    return VisaoLista<T>(lista, &lista->Itens());
}

} // namespace zirk
