#pragma once

#include "model/declaration/ColecaoRendimentosPF.h"
#include "store/kit/ListaXML.h"

#include <memory>

namespace zirk {

// The repository of one version of the monthly incomes from individuals and from abroad: it hands
// out the whole collection of the twelve months, always the same object, read again when the store
// makes another declaration current or empties the slot. A description that keeps the dependants'
// CPFs beside the months (GerarListaCPF, LerListaCPF) has them read and written with the months.
// Nothing is saved when the repository goes away.
template<DescricaoListaXML D> class RepositorioRendimentosPFXML final : public IRepositorioRendPF
{
public:
    explicit RepositorioRendimentosPFXML(std::shared_ptr<IRepositorioZirkXML> store);
    ~RepositorioRendimentosPFXML() override;

    ColecaoRendimentosPF *Recuperar(const IdDeclaracao &id) override
    {
        ColecaoRendimentosPF &meses = Meses();
        if (!m_lista.Carregada(*m_store, id)) {
            meses.GetCPFDependentes().clear();
            m_lista.Preparar(*m_store, id);
            if constexpr (ComCPFs)
                meses.GetCPFDependentes() = D::LerListaCPF(LocalDe<D>().Obter(*m_store));
        }
        return &meses;
    }

    void Salvar(const IdDeclaracao &id) override
    {
        m_lista.Salvar(*m_store, id, [&](pugi::xml_node lista) {
            if constexpr (ComCPFs)
                D::GerarListaCPF(Meses().GetCPFDependentes(), lista);
        });
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override { return m_store->PodeAbrirDeclaracao(id); }

private:
    static constexpr bool ComCPFs = requires(pugi::xml_node no) { D::LerListaCPF(no); };

    ColecaoRendimentosPF &Meses() { return m_lista.Itens().GetColecao(); }

    std::shared_ptr<IRepositorioZirkXML> m_store;
    ListaXML<D> m_lista;
};

// Out of the class, so that a file that only makes or drops a repository does not compile its body.
template<DescricaoListaXML D>
RepositorioRendimentosPFXML<D>::RepositorioRendimentosPFXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

template<DescricaoListaXML D> RepositorioRendimentosPFXML<D>::~RepositorioRendimentosPFXML() = default;

} // namespace zirk
