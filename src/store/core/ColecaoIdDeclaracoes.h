#pragma once

#include "model/declaration/IIteratorIdDeclaracao.h"

#include <memory>
#include <vector>

namespace zirk {

// The keys of the index as one list asked for: new key objects, owned by the collection and shared
// with whoever keeps one (a list of declarations on screen keeps its keys after the collection).
class ColecaoIdDeclaracoes : public ColecaoItens<IdDeclaracao>
{
public:
    explicit ColecaoIdDeclaracoes(std::vector<IdDeclaracaoPtr> chaves)
        : ColecaoIdDeclaracoes(std::make_shared<Chaves>(std::move(chaves)))
    {
    }

    // The key at a position, shared; nullptr outside the list.
    IdDeclaracaoPtr GetChave(int posicao) const
    {
        return posicao >= 0 && posicao < Quantidade() ? m_chaves->donos[static_cast<size_t>(posicao)]
                                                      : nullptr;
    }

private:
    struct Chaves
    {
        explicit Chaves(std::vector<IdDeclaracaoPtr> lista)
            : donos(std::move(lista))
        {
            for (const IdDeclaracaoPtr &chave : donos)
                itens.push_back(chave.get());
        }
        std::vector<IdDeclaracaoPtr> donos;
        std::vector<IdDeclaracao *> itens;
    };

    // The walk's view shares the ownership of the keys (aliasing constructor).
    explicit ColecaoIdDeclaracoes(std::shared_ptr<Chaves> chaves)
        : ColecaoItens<IdDeclaracao>(VisaoLista<IdDeclaracao>(chaves, &chaves->itens))
        , m_chaves(std::move(chaves))
    {
    }

    std::shared_ptr<Chaves> m_chaves;
};

} // namespace zirk
