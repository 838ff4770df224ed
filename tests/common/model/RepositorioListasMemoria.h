#pragma once

#include "common/model/RepositorioListaMemoria.h"

#include <map>

namespace zirk::teste {

// A repository of a family kept as several lists chosen by a key, in memory: one in-memory list
// repository per key, all held at once, for testing registries without the XML store. It counts the
// calls of all lists together; each list's repository counts its own.
template<FamiliaDeLista F, class Chave>
class RepositorioListasMemoria : public IRepositorioListasPorChave<F, Chave>
{
public:
    using IRepositorioListasPorChave<F, Chave>::Recuperar;
    using T = typename F::Item;

    std::shared_ptr<typename F::Iterador> Recuperar(const IdDeclaracao &id, const Chave &chave,
                                                    int ordenacao) override
    {
        ++recuperacoes;
        return Lista(chave).Recuperar(id, ordenacao);
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &chave) override
    {
        Lista(chave).Incluir(id, std::move(item));
    }
    void Excluir(const IdDeclaracao &id, T *item, const Chave &chave) override
    {
        Lista(chave).Excluir(id, item);
    }
    void Atualizar(const IdDeclaracao &id, T *item, const Chave &chave) override
    {
        ++atualizacoes;
        Lista(chave).Atualizar(id, item);
    }
    void Salvar(const IdDeclaracao &id, const Chave &chave) override
    {
        ++salvamentos;
        Lista(chave).Salvar(id);
    }
    void MudarOrdenacao(const IdDeclaracao &id, const Chave &chave, int ordenacao) override
    {
        Lista(chave).MudarOrdenacao(id, ordenacao);
    }

    // The repository of one key, for building fixtures and counting calls.
    RepositorioListaMemoria<F> &Lista(const Chave &chave) { return m_listas[chave]; }
    // Adds an item straight away and returns it, for building fixtures.
    T *Adicionar(const IdDeclaracao &id, const Chave &chave, std::unique_ptr<T> item)
    {
        return Lista(chave).Adicionar(id, std::move(item));
    }

    int recuperacoes = 0;
    int atualizacoes = 0;
    int salvamentos = 0;

private:
    std::map<Chave, RepositorioListaMemoria<F>> m_listas;
};

} // namespace zirk::teste
