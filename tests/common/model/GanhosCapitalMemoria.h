/*
 * Holds capital-gains assets and transport totals in memory behind the repository interface, so
 * registries can be exercised without a store. An included asset passes into the list of its kind
 * and is visible at once through that kind's collection and through PossuiBens; saving only
 * advances a counter. The declaration key is ignored throughout, so two declarations used with one
 * object would see the same assets and totals.
 */
#pragma once

#include "model/capitalgains/IRepositorioGanhosCapital.h"

#include <memory>

namespace zirk::teste {

// The capital-gains demonstrative kept in memory, for one declaration at a time: the three lists of
// assets, the transport totals, and the saves counted per list.
class GanhosCapitalMemoria : public IRepositorioGanhosCapital
{
public:
    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }
    // Empties the asset lists only: the transport totals and the save counters keep their values,
    // so a test that reuses the object must reset those itself.
    void LimparRepositorio(const IdDeclaracao &) override
    {
        m_imoveis->Limpar();
        m_moveis->Limpar();
        m_participacoes->Limpar();
    }
    void ExcluirBensDoContribuinte(const IdDeclaracao &, const std::string &) override { }
    bool PossuiBens(const IdDeclaracao &) override
    {
        // One asset of one kind is enough; transport totals do not count, so totals without assets
        // still give false.
        return !m_imoveis->Vazia() || !m_moveis->Vazia() || !m_participacoes->Vazia();
    }
    bool PossuiBensDoContribuinte(const IdDeclaracao &id, const std::string &) override
    {
        // The taxpayer argument is ignored: with one property in the list, the answer is true
        // whichever taxpayer is asked about.
        return PossuiBens(id);
    }

    std::unique_ptr<TransportesGanhoCapital> RecuperarTransportes(const IdDeclaracao &) override
    {
        // The caller owns a copy, so changing it leaves the stored totals as they were until
        // IncluirTransporte or a direct assignment replaces them.
        return std::make_unique<TransportesGanhoCapital>(transportes);
    }
    std::vector<std::unique_ptr<TransportesGanhoCapital>>
    RecuperarItensTransporte(const IdDeclaracao &) override
    {
        std::vector<std::unique_ptr<TransportesGanhoCapital>> itens;
        // The result has exactly one item, even when no transport was included; it then carries
        // the default-constructed totals.
        itens.push_back(std::make_unique<TransportesGanhoCapital>(transportes));
        return itens;
    }
    void IncluirTransporte(const IdDeclaracao &, const TransportesGanhoCapital &transporte) override
    {
        // Replaces instead of accumulating: after including A and then B, both retrieval methods
        // give B alone.
        transportes = transporte;
    }
    void SalvarTransportes(const IdDeclaracao &) override { }

    std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &) override
    {
        return Colecao(m_imoveis);
    }
    void IncluirBemImovel(const IdDeclaracao &, std::unique_ptr<BemImovelGanhoCapital> bem) override
    {
        m_imoveis->Adicionar(std::move(bem));
    }
    void ExcluirBemImovel(const IdDeclaracao &, BemImovelGanhoCapital *bem) override
    {
        m_imoveis->Retirar(bem);
    }
    void SalvarBensImoveis(const IdDeclaracao &) override { ++salvamentosImoveis; }

    std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &) override
    {
        return Colecao(m_moveis);
    }
    void SalvarBensMoveis(const IdDeclaracao &) override { ++salvamentosMoveis; }
    void IncluirBemMovel(const IdDeclaracao &, std::unique_ptr<BemMovelGanhoCapital> bem) override
    {
        m_moveis->Adicionar(std::move(bem));
    }
    void ExcluirBemMovel(const IdDeclaracao &, BemMovelGanhoCapital *bem) override { m_moveis->Retirar(bem); }

    std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &) override
    {
        return Colecao(m_participacoes);
    }
    void IncluirParticipacao(const IdDeclaracao &,
                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override
    {
        m_participacoes->Adicionar(std::move(bem));
    }
    void ExcluirParticipacao(const IdDeclaracao &, BemParticipacaoSocietariaGanhoCapital *bem) override
    {
        m_participacoes->Retirar(bem);
    }
    void SalvarParticipacoes(const IdDeclaracao &) override { ++salvamentosParticipacoes; }

    // Public so that a test can set the totals directly, with no call to IncluirTransporte.
    TransportesGanhoCapital transportes;
    int salvamentosImoveis = 0;
    int salvamentosMoveis = 0;
    int salvamentosParticipacoes = 0;

private:
    // Makes a new collection object at each call over the same underlying list, with T deduced
    // from the list passed in.
    template<class T>
    static std::shared_ptr<IIteratorGanhoCapital<T>> Colecao(const std::shared_ptr<ListaPossuidora<T>> &lista)
    {
        return std::make_shared<ColecaoBemGanhoCapital<T>>(Visao(lista));
    }

    // The three lists are created with the object and never reassigned, which is why the methods
    // use them without a null check.
    std::shared_ptr<ListaPossuidora<BemImovelGanhoCapital>> m_imoveis
        = std::make_shared<ListaPossuidora<BemImovelGanhoCapital>>();
    std::shared_ptr<ListaPossuidora<BemMovelGanhoCapital>> m_moveis
        = std::make_shared<ListaPossuidora<BemMovelGanhoCapital>>();
    std::shared_ptr<ListaPossuidora<BemParticipacaoSocietariaGanhoCapital>> m_participacoes
        = std::make_shared<ListaPossuidora<BemParticipacaoSocietariaGanhoCapital>>();
};

} // namespace zirk::teste
