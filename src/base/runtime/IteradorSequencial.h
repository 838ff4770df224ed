#pragma once

#include "base/runtime/Exception.h"
#include "base/runtime/ListaPossuidora.h"

#include <string>

namespace zirk {

// Walks a list from a cursor: Proximo hands out the row at the cursor and moves on. The list
// belongs to someone else; the iterator only keeps it alive.
template<class T> class IIteradorSequencial
{
public:
    virtual ~IIteradorSequencial() = default;
    // Raises EListError past the end; callers test TemProximo first.
    virtual T *Proximo() = 0;
    virtual bool TemProximo() const = 0;
    virtual void SetPosicao(int posicao) = 0;
    virtual int Quantidade() const = 0;
    virtual const std::vector<T *> &GetLista() const = 0;
};

template<class T> class ColecaoSequencial : public IIteradorSequencial<T>
{
public:
    explicit ColecaoSequencial(VisaoLista<T> lista)
        : m_lista(std::move(lista))
    {
    }

    T *Proximo() override
    {
        if (m_posicao < 0 || m_posicao >= Quantidade())
            throw EListError("Índice da lista fora dos limites (" + std::to_string(m_posicao) + ")");
        return (*m_lista)[m_posicao++];
    }
    bool TemProximo() const override { return m_posicao >= 0 && m_posicao < Quantidade(); }
    void SetPosicao(int posicao) override { m_posicao = posicao; }
    int Quantidade() const override { return static_cast<int>(m_lista->size()); }
    const std::vector<T *> &GetLista() const override { return *m_lista; }

private:
    VisaoLista<T> m_lista;
    int m_posicao = 0;
};

} // namespace zirk
