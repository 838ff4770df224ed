#pragma once

#include "model/kit/IRepositorioLista.h"
#include "store/kit/ListaXML.h"

#include <memory>

namespace zirk {

// The repository of a list family over the XML store. It keeps the items of one declaration in
// memory; they are read again when the store makes another declaration current or empties the
// list's slot. Changes live in memory (an added item also in the document) until Salvar writes the
// list element and the document's file.
template<DescricaoListaXML D> class RepositorioListaXML final : public IRepositorioDe<D>
{
public:
    using Item = typename D::Item;

    explicit RepositorioListaXML(std::shared_ptr<IRepositorioZirkXML> store);

    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }

    std::shared_ptr<typename D::Iterador> Recuperar(const IdDeclaracao &id, int ordenacao) override
    {
        return m_lista.Recuperar(*m_store, id, ordenacao);
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override { return m_store->PodeAbrirDeclaracao(id); }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<Item> item) override
    {
        m_lista.Incluir(*m_store, id, std::move(item));
    }
    void Excluir(const IdDeclaracao &id, Item *item) override { m_lista.Excluir(*m_store, id, item); }
    void Atualizar(const IdDeclaracao &id, Item *) override { m_lista.Atualizar(*m_store, id); }
    void Salvar(const IdDeclaracao &id) override { m_lista.Salvar(*m_store, id); }
    void MudarOrdenacao(const IdDeclaracao &id, int ordenacao) override
    {
        m_lista.MudarOrdenacao(*m_store, id, ordenacao);
    }

private:
    std::shared_ptr<IRepositorioZirkXML> m_store;
    ListaXML<D> m_lista;
};

// Out of the class, so that a file that only makes or drops a repository does not compile its body.
template<DescricaoListaXML D>
RepositorioListaXML<D>::RepositorioListaXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

} // namespace zirk
