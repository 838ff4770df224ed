#pragma once

#include "model/common/Excecoes.h"
#include "model/common/ListaPossuidora.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zirk {

// How sheets, registries and the declaration walk the items of a list: by item, not by cursor.
// Items are compared by identity; the list belongs to the repository that handed the iterator out.
template<class T>
class IIteradorItens
{
public:
    virtual ~IIteradorItens() = default;
    // Primeiro, Ultimo and GetItem outside the list raise EListError; callers test Quantidade first.
    virtual T *Primeiro() const = 0;
    virtual T *Ultimo() const = 0;
    // nullptr when the item is the last (first) or not in the list.
    virtual T *Proximo(const T *item) const = 0;
    virtual T *Anterior(const T *item) const = 0;
    virtual bool TemProximo(const T *item) const = 0;
    virtual bool TemAnterior(const T *item) const = 0;
    virtual int Quantidade() const = 0;
    // -1 when the item is not in the list.
    virtual int GetIndice(const T *item) const = 0;
    virtual T *GetItem(int posicao) const = 0;
};

// The iterator of a family that can also find an item by its code.
template<class T>
class IIteradorBusca : public IIteradorItens<T>
{
public:
    // nullptr on an empty list; the first item whose key equals the text exactly; else raises Ezirk
    // with the family's "not found" message.
    virtual T *BuscarPorCodigo(const std::string &codigo) const = 0;
};

// The walk over a shared view of a list, for any of the interfaces above.
template<class T, class Interface = IIteradorItens<T>>
class ColecaoItens : public Interface
{
public:
    explicit ColecaoItens(VisaoLista<T> lista) : m_lista(std::move(lista)) {}

    T *Primeiro() const override { return GetItem(0); }
    T *Ultimo() const override { return GetItem(Quantidade() - 1); }
    T *Proximo(const T *item) const override
    {
        int i = GetIndice(item);
        return i >= 0 && i + 1 < Quantidade() ? Lista()[i + 1] : nullptr;
    }
    T *Anterior(const T *item) const override
    {
        int i = GetIndice(item);
        return i > 0 ? Lista()[i - 1] : nullptr;
    }
    bool TemProximo(const T *item) const override
    {
        int i = GetIndice(item);
        return i >= 0 && i + 1 < Quantidade();
    }
    bool TemAnterior(const T *item) const override { return GetIndice(item) > 0; }
    int Quantidade() const override { return static_cast<int>(Lista().size()); }
    int GetIndice(const T *item) const override
    {
        auto pos = std::find(Lista().begin(), Lista().end(), item);
        return pos == Lista().end() ? -1 : static_cast<int>(pos - Lista().begin());
    }
    T *GetItem(int posicao) const override
    {
        if (posicao < 0 || posicao >= Quantidade())
            throw EListError("Índice da lista fora dos limites (" + std::to_string(posicao) + ")");
        return Lista()[posicao];
    }

protected:
    const std::vector<T *> &Lista() const { return *m_lista; }

private:
    VisaoLista<T> m_lista;
};

// The collection of a family with a lookup. `Busca` names the key and the message:
//   static const std::string &Chave(const T &item);
//   static std::string NaoEncontrado(const std::string &codigo);
template<class T, class Busca>
class ColecaoComBusca : public ColecaoItens<T, IIteradorBusca<T>>
{
public:
    using ColecaoItens<T, IIteradorBusca<T>>::ColecaoItens;

    T *BuscarPorCodigo(const std::string &codigo) const override
    {
        if (this->Lista().empty())
            return nullptr;
        for (T *item : this->Lista())
            if (Busca::Chave(*item) == codigo)
                return item;
        throw Ezirk(Busca::NaoEncontrado(codigo));
    }
};

} // namespace zirk
