#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/FamiliaLista.h"
#include "model/kit/Ordenacao.h"

#include <memory>

namespace zirk {

// The repository of a list family of the declaration. Items handed out belong to the repository;
// an item given to Incluir passes to it; Excluir frees it.
template<class T, class Iterador = IIteradorBusca<T>> class IRepositorioLista
{
public:
    using TipoItem = T;
    using TipoIterador = Iterador;

    virtual ~IRepositorioLista() = default;
    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;
    // The items of the declaration in the asked ordering (Ordenacao).
    virtual std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, int ordenacao) = 0;
    virtual bool PodeAbrirDeclaracao(const IdDeclaracao &id) = 0;
    virtual void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item) = 0;
    virtual void Excluir(const IdDeclaracao &id, T *item) = 0;
    virtual void Salvar(const IdDeclaracao &id) = 0;
    // Records that an item already in the list was changed through its setters.
    virtual void Atualizar(const IdDeclaracao &id, T *item) = 0;
    virtual void MudarOrdenacao(const IdDeclaracao &id, int ordenacao) = 0;
};

template<FamiliaDeLista F> using IRepositorioDe = IRepositorioLista<typename F::Item, typename F::Iterador>;

// The repository of a fixed set of rows (the twelve months of a sheet): every row is always there,
// so nothing is added, removed or ordered; the rows are changed through their setters and saved.
template<class T, class Iterador = IIteradorIndiceFixo<T>> class IRepositorioIndiceFixo
{
public:
    using TipoItem = T;
    using TipoIterador = Iterador;

    virtual ~IRepositorioIndiceFixo() = default;
    // All the rows of the declaration, in index order.
    virtual std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id) = 0;
    virtual void Salvar(const IdDeclaracao &id) = 0;
};

template<FamiliaDeIndiceFixo F>
using IRepositorioIndiceFixoDe = IRepositorioIndiceFixo<typename F::Item, typename F::Iterador>;

// The repository of a family kept as several lists of one declaration, chosen by a key (the
// holder's or the dependants', the Brasil or Exterior set, a list's name). Each list loads, changes
// and saves apart from the others.
template<class T, class Iterador, class Chave> class IRepositorioListas
{
public:
    virtual ~IRepositorioListas() = default;
    // The items of one list in the asked ordering (Ordenacao).
    virtual std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, const Chave &lista, int ordenacao)
        = 0;
    virtual void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &lista) = 0;
    virtual void Excluir(const IdDeclaracao &id, T *item, const Chave &lista) = 0;
    virtual void Atualizar(const IdDeclaracao &id, T *item, const Chave &lista) = 0;
    virtual void Salvar(const IdDeclaracao &id, const Chave &lista) = 0;
    virtual void MudarOrdenacao(const IdDeclaracao &id, const Chave &lista, int ordenacao) = 0;

    // The items of one list in its current order, for the families that offer no ordering.
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, const Chave &lista)
    {
        return Recuperar(id, lista, OrdemAtual);
    }
};

// Named by the item and its iterator only, like IRepositorioDe, so that the store's repository over
// a description derived from the family is the very interface the family's registry takes.
template<FamiliaDeLista F, class Chave>
using IRepositorioListasPorChave = IRepositorioListas<typename F::Item, typename F::Iterador, Chave>;

} // namespace zirk
