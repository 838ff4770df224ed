#pragma once

#include "model/common/Pendencia.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/Ordenacao.h"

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

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, int ordenacao)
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

    // The first item, in the order of entry, whose running key is `chave`; nullptr when none.
    T *BuscarPorChave(const IdDeclaracao &id, int chave) requires FamiliaComNroOrdem<F>
    {
        auto itens = Recuperar(id, OrdemEntrada);
        for (int i = 0; i < itens->Quantidade(); ++i)
            if (F::NroOrdem(*itens->GetItem(i)) == chave)
                return itens->GetItem(i);
        return nullptr;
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
