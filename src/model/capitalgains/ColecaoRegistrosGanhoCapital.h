#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "model/kit/IteradorItens.h"

#include <memory>
#include <vector>

namespace zirk {

// The list of sub-records that an asset of the capital-gains demonstrative carries (reforms,
// reductions, cost-worksheet and acquisition-cost lines): it owns the list and its records, and is
// walked from Primeiro with Proximo while TemProximo holds, or through GetLista.
template<class T> class ColecaoRegistrosGanhoCapital
{
public:
    explicit ColecaoRegistrosGanhoCapital(std::vector<std::unique_ptr<T>> registros = {})
        : m_lista(std::make_shared<ListaPossuidora<T>>())
        , m_percurso(Visao(m_lista))
    {
        for (auto &registro : registros)
            if (registro)
                m_lista->Adicionar(std::move(registro));
    }

    // The records in their order, for the document writer.
    const std::vector<T *> &GetLista() const { return m_lista->Itens(); }
    // Raises EListError on an empty list: callers test Quantidade first.
    T *Primeiro() const { return m_percurso.Primeiro(); }
    // nullptr when the record is the last or is not in this list.
    T *Proximo(const T *registro) const { return m_percurso.Proximo(registro); }
    bool TemProximo(const T *registro) const { return m_percurso.TemProximo(registro); }
    int Quantidade() const { return m_percurso.Quantidade(); }

private:
    std::shared_ptr<ListaPossuidora<T>> m_lista;
    ColecaoItens<T> m_percurso;
};

} // namespace zirk
