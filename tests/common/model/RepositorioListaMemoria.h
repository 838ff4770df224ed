#pragma once

#include "model/kit/IRepositorioLista.h"
#include "model/kit/ItensOrdenados.h"

#include <map>
#include <memory>
#include <string>

namespace zirk::teste {

// A list repository kept in memory, one list per declaration key, for testing registries without
// the XML store. It counts the calls that tests want to see.
template<FamiliaDeLista F> class RepositorioListaMemoria : public IRepositorioDe<F>
{
public:
    using T = typename F::Item;
    using Iterador = typename F::Iterador;
    using Itens = ItensOrdenados<F>;

    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, int ordenacao) override
    {
        ++recuperacoes;
        Lista(id).AplicarOrdenacao(ordenacao);
        return Lista(id).GetIterador();
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return true; }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item) override
    {
        Lista(id).Incluir(std::move(item));
        Lista(id).AplicarOrdenacao(OrdemAtual);
    }
    void Excluir(const IdDeclaracao &id, T *item) override { Lista(id).Excluir(item); }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }
    void Atualizar(const IdDeclaracao &id, T *) override { Lista(id).AplicarOrdenacao(OrdemAtual); }
    void MudarOrdenacao(const IdDeclaracao &id, int ordenacao) override
    {
        Lista(id).AplicarOrdenacao(ordenacao);
    }

    // Adds an item straight away and returns it, for building fixtures.
    T *Adicionar(const IdDeclaracao &id, std::unique_ptr<T> item)
    {
        return Lista(id).Incluir(std::move(item));
    }
    Itens &Lista(const IdDeclaracao &id)
    {
        auto &lista = m_listas[id.GetIDDeclaracao()];
        if (!lista)
            lista = std::make_unique<Itens>();
        return *lista;
    }

    int recuperacoes = 0;
    int salvamentos = 0;

private:
    std::map<std::string, std::unique_ptr<Itens>> m_listas;
};

} // namespace zirk::teste
