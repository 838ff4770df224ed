#pragma once

#include "model/kit/IRepositorioLista.h"
#include "model/kit/ItensOrdenados.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The rows of a fixed set kept in memory, one set per declaration key, for testing registries
// without the XML store. A declaration starts with every row new, as a new declaration does.
template<FamiliaDeIndiceFixo F> class RepositorioIndiceFixoMemoria : public IRepositorioIndiceFixoDe<F>
{
public:
    using T = typename F::Item;

    std::shared_ptr<typename F::Iterador> Recuperar(const IdDeclaracao &id) override
    {
        ++recuperacoes;
        return Linhas(id).GetIterador();
    }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }

    // The row of an index, to fill fixtures.
    T &Linha(const IdDeclaracao &id, int indice) { return *Linhas(id).GetColecao().ObterPorIndice(indice); }
    // Replaces the rows with those a reader would hand over, placed as a load places them.
    void Carregar(const IdDeclaracao &id, std::vector<std::unique_ptr<T>> lidos)
    {
        Linhas(id).Carregar(FixarIndices<F>(std::move(lidos)));
    }

    int recuperacoes = 0;
    int salvamentos = 0;

private:
    ItensOrdenados<F> &Linhas(const IdDeclaracao &id)
    {
        auto &linhas = m_linhas[id.GetIDDeclaracao()];
        if (!linhas) {
            linhas = std::make_unique<ItensOrdenados<F>>();
            linhas->Carregar(FixarIndices<F>({}));
        }
        return *linhas;
    }

    std::map<std::string, std::unique_ptr<ItensOrdenados<F>>> m_linhas;
};

} // namespace zirk::teste
