#pragma once

#include "model/common/Pendencia.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/IteradorItens.h"
#include "model/kit/Ordenacao.h"

#include <concepts>
#include <memory>

namespace zirk {

// The registry of a family kept as several lists chosen by a key: forwards every operation to its
// repository with the key of the list, and adds the totals and the check of the items of one list.
// One registry serves all the lists of its family; a family's registry derives from it and names its
// totals and its check. AoRecuperar runs on every list handed out, the registry's own walks included.
template<FamiliaDeLista F, class Chave> class CadastroListasPorChave
{
public:
    using T = typename F::Item;
    using Iterador = typename F::Iterador;
    using Repositorio = IRepositorioListasPorChave<F, Chave>;

    explicit CadastroListasPorChave(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }
    virtual ~CadastroListasPorChave() = default;

    // The items of one list in the asked ordering (Ordenacao); by default as they stand.
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, const Chave &lista,
                                        int ordenacao = OrdemAtual)
    {
        auto itens = m_repositorio->Recuperar(id, lista, ordenacao);
        AoRecuperar(*itens, lista);
        return itens;
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &lista)
    {
        m_repositorio->Incluir(id, std::move(item), lista);
    }
    void Excluir(const IdDeclaracao &id, T *item, const Chave &lista)
    {
        m_repositorio->Excluir(id, item, lista);
    }
    void Atualizar(const IdDeclaracao &id, T *item, const Chave &lista)
    {
        m_repositorio->Atualizar(id, item, lista);
    }
    void Salvar(const IdDeclaracao &id, const Chave &lista) { m_repositorio->Salvar(id, lista); }
    void MudarOrdenacao(const IdDeclaracao &id, const Chave &lista, int ordenacao)
    {
        m_repositorio->MudarOrdenacao(id, lista, ordenacao);
    }

    // The first row of the list, in list order, with the running key `chave`; nullptr when none.
    T *BuscarPorChave(const IdDeclaracao &id, const Chave &lista,
                      int chave) requires std::derived_from<Iterador, IIteradorPorChave<T>>
    {
        return Recuperar(id, lista)->BuscarPorChave(chave);
    }

protected:
    // What the family makes sure of in the items of a list before anyone sees them.
    virtual void AoRecuperar(Iterador &, const Chave &) { }

    // Sum of a value of each item of one list in their current order.
    template<class Valor> double Somar(const IdDeclaracao &id, const Chave &lista, Valor valor)
    {
        return SomarItens(*Recuperar(id, lista, OrdemAtual), valor);
    }

    // Runs Validar of the items of one list in the order of entry, numbering them from 1.
    template<class... Extras>
    void ValidarItens(const IdDeclaracao &id, const Chave &lista, ListaPendencias &pendencias,
                      const Extras &...extras)
    {
        ValidarCadaItem(*Recuperar(id, lista, OrdemEntrada), pendencias, extras...);
    }

    Repositorio &GetRepositorio() { return *m_repositorio; }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
