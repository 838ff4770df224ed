#pragma once

#include "model/common/Pendencia.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

#include <vector>

namespace zirk {

// Runs each item's Validar in the iterator's order, numbering the items from 1; `extras` follow the
// item number (the reference date of the dependants' age rules).
template<class T, class... Extras>
void ValidarCadaItem(const IIteradorItens<T> &itens, ListaPendencias &pendencias, const Extras &...extras)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        itens.GetItem(i)->Validar(pendencias, i + 1, extras...);
}

// The registry of a list family: forwards to its repository and adds the totals and the check of
// all items. A family's registry derives from it and names its totals. The operations are not
// virtual: a family whose removal has further steps (unlinking the records that point at the item)
// puts them in AoExcluir, which runs whoever holds the registry.
template<FamiliaDeLista F> class CadastroLista
{
public:
    using T = typename F::Item;
    using Iterador = typename F::Iterador;
    using Repositorio = IRepositorioDe<F>;

    explicit CadastroLista(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }
    virtual ~CadastroLista() = default;

    // The items in the asked ordering (Ordenacao); by default as they stand. A family that keeps one
    // order hides it and offers Recuperar(id) alone.
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, int ordenacao = OrdemAtual)
    {
        return m_repositorio->Recuperar(id, ordenacao);
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item)
    {
        m_repositorio->Incluir(id, std::move(item));
    }
    void Excluir(const IdDeclaracao &id, T *item)
    {
        AoExcluir(id, *item);
        m_repositorio->Excluir(id, item);
    }
    void Salvar(const IdDeclaracao &id) { m_repositorio->Salvar(id); }
    void Atualizar(const IdDeclaracao &id, T *item) { m_repositorio->Atualizar(id, item); }
    void MudarOrdenacao(const IdDeclaracao &id, int ordenacao)
    {
        m_repositorio->MudarOrdenacao(id, ordenacao);
    }

    // The first item, in the order of entry, whose running key is `chave`; nullptr when none. The list is
    // the one a sheet shows, so it is walked in its current order, which stays: only a file that repeats
    // a key needs the order of entry to tell which one comes first.
    T *BuscarPorChave(const IdDeclaracao &id, int chave) requires FamiliaComNroOrdem<F>
    {
        T *achado = nullptr;
        auto itens = Recuperar(id, OrdemAtual);
        for (int i = 0; i < itens->Quantidade(); ++i) {
            if (F::NroOrdem(*itens->GetItem(i)) != chave)
                continue;
            if (achado)
                return PrimeiroNaEntrada(id, chave);
            achado = itens->GetItem(i);
        }
        return achado;
    }

private:
    // Only a list that repeats a key gets here. The repository walks the order of entry by showing the
    // list in it; the order shown before is put back after, so that a sheet sorted by code stays so: a
    // list shows either the order of entry or the code order, which is made again from it the same way.
    T *PrimeiroNaEntrada(const IdDeclaracao &id, int chave) requires FamiliaComNroOrdem<F>
    {
        const std::vector<T *> exibidos = Itens(*Recuperar(id, OrdemAtual));
        auto itens = Recuperar(id, OrdemEntrada);
        T *achado = nullptr;
        for (int i = 0; i < itens->Quantidade() && !achado; ++i)
            if (F::NroOrdem(*itens->GetItem(i)) == chave)
                achado = itens->GetItem(i);
        if (Itens(*itens) != exibidos)
            Recuperar(id, OrdemCodigo);
        return achado;
    }

    template<class Iterador> static std::vector<T *> Itens(const Iterador &itens)
    {
        std::vector<T *> todos;
        for (int i = 0; i < itens.Quantidade(); ++i)
            todos.push_back(itens.GetItem(i));
        return todos;
    }

protected:
    // The further steps of a removal, before the item is freed.
    virtual void AoExcluir(const IdDeclaracao &, T &) { }

    // Sum of a value of each item (a getter, or any function of the item) over the items in their
    // current order (the order on screen stays).
    template<class Valor> double Somar(const IdDeclaracao &id, Valor valor)
    {
        return SomarItens(*Recuperar(id, OrdemAtual), valor);
    }

    // Runs each item's Validar in the order of entry, numbering the items from 1; `extras` follow
    // the item number (the reference date of the dependants' age rules).
    template<class... Extras>
    void ValidarItens(const IdDeclaracao &id, ListaPendencias &pendencias, const Extras &...extras)
    {
        ValidarCadaItem(*Recuperar(id, OrdemEntrada), pendencias, extras...);
    }

    Repositorio &GetRepositorio() { return *m_repositorio; }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
