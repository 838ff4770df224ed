#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "model/common/Excecoes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace zirk {

// How sheets, registries and the declaration walk the items of a list: by item, not by cursor.
// Items are compared by identity; the list belongs to the repository that handed the iterator out.
template<class T> class IIteradorItens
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
template<class T> class IIteradorBusca : public IIteradorItens<T>
{
public:
    // nullptr on an empty list; the first item whose key equals the text exactly; else raises Ezirk
    // with the family's "not found" message.
    virtual T *BuscarPorCodigo(const std::string &codigo) const = 0;
};

// The running key of a list whose rows other records point at: the last key handed out. It never
// goes below the largest key in use, so a key is never handed out twice.
class IContadorNroOrdem
{
public:
    virtual ~IContadorNroOrdem() = default;
    virtual int GetUltimoNroOrdem() const = 0;
    virtual void SetUltimoNroOrdem(int valor) = 0;
    // The next key, which becomes the last one handed out.
    virtual int IncrementarUltimoNroOrdem() = 0;
};

// The iterator of a list whose rows carry a running key (dependants, alimentandos).
template<class T> class IIteradorNroOrdem : public IIteradorItens<T>, public IContadorNroOrdem
{
};

// The iterator of a list whose rows carry a running key that other records point at (the itemised
// incomes, the profits and dividends): the walk, the counter, and the lookup by key.
template<class T> class IIteradorPorChave : public IIteradorNroOrdem<T>
{
public:
    // The first row, from position 0, whose key equals `chave`; nullptr when none. Nothing keeps
    // keys unique, so the first one wins.
    virtual T *BuscarPorChave(int chave) const = 0;
};

// The iterator of a fixed set of rows (the twelve months): the row of an index, or nullptr outside
// the set; it never raises.
template<class T> class IIteradorIndiceFixo : public IIteradorItens<T>
{
public:
    virtual T *ObterPorIndice(int indice) const = 0;
};

// The twelve months of a sheet, January first, as the sheets, the registries and printing walk them.
// The month is looked up by its own number, not by its place.
template<class T> class IIteradorMeses : public IIteradorIndiceFixo<T>
{
public:
    // The first row whose month is `mes`; nullptr when no month has that number.
    T *BuscarPorMes(int mes) const
    {
        for (int i = 0; i < this->Quantidade(); ++i)
            if (this->GetItem(i)->GetMes() == mes)
                return this->GetItem(i);
        return nullptr;
    }

    // Some month holds a value, as the month itself tells; false for no months.
    bool TemValores() const
    {
        for (int i = 0; i < this->Quantidade(); ++i)
            if (this->GetItem(i)->TemValores())
                return true;
        return false;
    }
};

// Sum of a value of each item (a getter, or any function of the item), in the iterator's order;
// the first item's value as it is.
template<class T, class Valor> double SomarItens(const IIteradorItens<T> &itens, Valor valor)
{
    double total = 0;
    for (int i = 0; i < itens.Quantidade(); ++i) {
        double parcela = std::invoke(valor, *itens.GetItem(i));
        total = i == 0 ? parcela : total + parcela;
    }
    return total;
}

// The walk over a shared view of a list, for any of the interfaces above.
template<class T, class Interface = IIteradorItens<T>> class ColecaoItens : public Interface
{
public:
    explicit ColecaoItens(VisaoLista<T> lista)
        : m_lista(std::move(lista))
    {
    }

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

} // namespace zirk
