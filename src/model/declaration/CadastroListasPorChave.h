#pragma once

#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/IteradorItens.h"

#include <concepts>
#include <memory>

namespace zirk {

// The registry of a family kept as several lists chosen by a key: forwards every operation to its
// repository with the key of the list. One registry serves all the lists of its family.
template<FamiliaDeLista F, class Chave>
class CadastroListasPorChave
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

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, const Chave &lista)
    {
        return m_repositorio->Recuperar(id, lista);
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

    // The first row of the list, in list order, with the running key `chave`; nullptr when none.
    T *LocalizarPorChave(const IdDeclaracao &id, const Chave &lista, int chave)
        requires std::derived_from<Iterador, IIteradorPorChave<T>>
    {
        return Recuperar(id, lista)->LocalizarPorChave(chave);
    }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
