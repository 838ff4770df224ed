#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/Ordenacao.h"

#include <algorithm>
#include <memory>

namespace zirk {

// The items of one list of the open declaration as a repository keeps them: the owned items in the
// order of entry, and the same objects in the current ordering (the display list), which the
// family's collection walks. The collection is made once and keeps seeing the display list.
template<FamiliaDeLista F> class ItensOrdenados
{
public:
    using T = typename F::Item;
    using Colecao = ColecaoDaFamilia<F>;

    ItensOrdenados()
        : m_itens(std::make_shared<ListaPossuidora<T>>())
        , m_exibicao(std::make_shared<std::vector<T *>>())
    {
    }

    Colecao &GetColecao()
    {
        if (!m_colecao)
            m_colecao = std::make_shared<Colecao>(VisaoLista<T>(m_exibicao));
        return *m_colecao;
    }
    std::shared_ptr<typename F::Iterador> GetIterador()
    {
        GetColecao();
        return m_colecao;
    }

    // Frees every item; the display list empties with it.
    void Liberar()
    {
        m_exibicao->clear();
        m_itens->Limpar();
    }

    // Takes the items read from the document, in document order.
    void Carregar(std::vector<std::unique_ptr<T>> lidos)
    {
        Liberar();
        for (auto &item : lidos)
            m_itens->Adicionar(std::move(item));
        *m_exibicao = m_itens->Itens();
    }

    T *Incluir(std::unique_ptr<T> item)
    {
        if (!item)
            throw Exception("Item nulo não pode ser incluído na lista");
        T *incluido = m_itens->Adicionar(std::move(item));
        m_exibicao->push_back(incluido);
        return incluido;
    }

    // Removes and frees the item; false when it is not in the list.
    bool Excluir(T *item)
    {
        auto retirado = m_itens->Retirar(item);
        if (!retirado)
            return false;
        m_exibicao->erase(std::remove(m_exibicao->begin(), m_exibicao->end(), item), m_exibicao->end());
        return true;
    }

    // 1 keeps the current ordering (and sorts again when it is 2); 0 and 2 become current.
    void AplicarOrdenacao(int ordenacao)
    {
        if (ordenacao == OrdemAtual)
            ordenacao = m_ordenacao;
        else if (m_ordenacao == OrdemEntrada && ordenacao == OrdemEntrada)
            return;
        m_ordenacao = ordenacao;
        if (ordenacao == OrdemEntrada)
            *m_exibicao = m_itens->Itens();
        else if (ordenacao == OrdemCodigo) {
            // Items of one code stay in the order they were entered in, so that the same list always
            // shows, and is written, the same way.
            *m_exibicao = m_itens->Itens();
            std::stable_sort(m_exibicao->begin(), m_exibicao->end(), [](const T *a, const T *b) {
                return F::ChaveOrdenacao(*a) < F::ChaveOrdenacao(*b);
            });
        }
    }

    // In the order of entry, whatever is on screen.
    const std::vector<T *> &Itens() const { return m_itens->Itens(); }

private:
    std::shared_ptr<ListaPossuidora<T>> m_itens;
    std::shared_ptr<std::vector<T *>> m_exibicao;
    std::shared_ptr<Colecao> m_colecao;
    int m_ordenacao = OrdemEntrada;
};

} // namespace zirk
