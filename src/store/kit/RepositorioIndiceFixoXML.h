#pragma once

#include "model/kit/IRepositorioLista.h"
#include "store/kit/ListaXML.h"

#include <memory>

namespace zirk {

// The rows a fixed set's list element is created with: one new row per index, so that the document
// holds the whole set as soon as the list is first read.
template<class D> void PreencherLinhasNovas(pugi::xml_node criado, const std::string &uri)
{
    pugi::xml_document rascunho;
    for (int indice = 1; indice <= D::QuantidadeFixa; ++indice) {
        auto linha = D::NovoNoIndice(indice);
        DocumentoXML::Anexar(criado, FabricaDe<D>::GerarElemento(linha.get(), D::Elemento, &rascunho, uri));
    }
}

// The place of a fixed set's list, made already holding its rows.
template<class D> LocalXML LocalComLinhasNovas()
{
    return LocalDe<D>().PreenchidoCom(PreencherLinhasNovas<D>);
}

// The repository of a fixed set of rows over the XML store (the twelve months of a sheet): a load
// always gives every row, in index order (a missing row made new, a bad or repeated one dropped);
// the rows are changed in place and Salvar writes them all. Nothing is written on destruction.
template<DescricaoListaXML D>
requires FamiliaDeIndiceFixo<D>
class RepositorioIndiceFixoXML final : public IRepositorioIndiceFixoDe<D>
{
    static_assert(D::SemBranco, "every row of a fixed set is written, blank or not");

public:
    explicit RepositorioIndiceFixoXML(std::shared_ptr<IRepositorioZirkXML> store);
    ~RepositorioIndiceFixoXML() override;

    std::shared_ptr<typename D::Iterador> Recuperar(const IdDeclaracao &id) override
    {
        return m_lista.Recuperar(*m_store, id, OrdemEntrada);
    }
    void Salvar(const IdDeclaracao &id) override { m_lista.Salvar(*m_store, id); }

private:
    std::shared_ptr<IRepositorioZirkXML> m_store;
    ListaXML<D> m_lista;
};

// Out of the class, so that a file that only makes or drops a repository does not compile its body.
template<DescricaoListaXML D>
requires FamiliaDeIndiceFixo<D>
RepositorioIndiceFixoXML<D>::RepositorioIndiceFixoXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
    , m_lista(LocalComLinhasNovas<D>(), tipocache::De<D>, &MensagensDe<D>)
{
}

template<DescricaoListaXML D>
requires FamiliaDeIndiceFixo<D> RepositorioIndiceFixoXML<D>::~RepositorioIndiceFixoXML() = default;

} // namespace zirk
