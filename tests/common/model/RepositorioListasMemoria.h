#pragma once

#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/ItensOrdenados.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace zirk::teste {

// A repository of a family kept as several lists chosen by a key, in memory: one list per
// declaration and key, for testing registries without the XML store.
template<FamiliaDeLista F, class Chave>
class RepositorioListasMemoria : public IRepositorioListasPorChave<F, Chave>
{
public:
    using T = typename F::Item;
    using Itens = ItensOrdenados<F>;

    std::shared_ptr<typename F::Iterador> Recuperar(const IdDeclaracao &id, const Chave &chave) override
    {
        ++recuperacoes;
        return Lista(id, chave).GetIterador();
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &chave) override
    {
        Lista(id, chave).Incluir(std::move(item));
    }
    void Excluir(const IdDeclaracao &id, T *item, const Chave &chave) override
    {
        Lista(id, chave).Excluir(item);
    }
    void Atualizar(const IdDeclaracao &, T *, const Chave &) override { }
    void Salvar(const IdDeclaracao &, const Chave &) override { ++salvamentos; }

    // Adds an item straight away and returns it, for building fixtures.
    T *Adicionar(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &chave)
    {
        return Lista(id, chave).Incluir(std::move(item));
    }
    Itens &Lista(const IdDeclaracao &id, const Chave &chave)
    {
        auto &lista = m_listas[{id.GetIDDeclaracao(), chave}];
        if (!lista)
            lista = std::make_unique<Itens>();
        return *lista;
    }

    int recuperacoes = 0;
    int salvamentos = 0;

private:
    std::map<std::pair<std::string, Chave>, std::unique_ptr<Itens>> m_listas;
};

} // namespace zirk::teste
