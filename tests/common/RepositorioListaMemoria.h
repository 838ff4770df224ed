#pragma once

#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/ItensOrdenados.h"

#include <map>
#include <memory>
#include <string>

namespace zirk::teste {

// A list repository kept in memory, one list per declaration key, for testing registries without
// the XML store. It counts the calls that tests want to see.
template<class T, class Colecao, class Iterador = IIteradorBusca<T>>
class RepositorioListaMemoria : public IRepositorioLista<T, Iterador>
{
public:
    using Itens = ItensOrdenados<T, Iterador, Colecao>;

    explicit RepositorioListaMemoria(typename Itens::ChaveOrdenacao chave) : m_chave(std::move(chave)) {}

    void SetIgnorarErroChecksum(bool) override {}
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
    void MudarOrdenacao(const IdDeclaracao &id, int ordenacao) override { Lista(id).AplicarOrdenacao(ordenacao); }

    // Adds an item straight away and returns it, for building fixtures.
    T *Adicionar(const IdDeclaracao &id, std::unique_ptr<T> item) { return Lista(id).Incluir(std::move(item)); }
    Itens &Lista(const IdDeclaracao &id)
    {
        auto &lista = m_listas[id.GetIDDeclaracao()];
        if (!lista)
            lista = std::make_unique<Itens>(m_chave);
        return *lista;
    }

    int recuperacoes = 0;
    int salvamentos = 0;

private:
    typename Itens::ChaveOrdenacao m_chave;
    std::map<std::string, std::unique_ptr<Itens>> m_listas;
};

} // namespace zirk::teste
