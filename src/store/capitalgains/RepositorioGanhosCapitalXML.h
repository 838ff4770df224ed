/*
 * Gives access to the capital-gains assets and transport records of a declaration. The methods for
 * a single asset are thin: each forwards to the ListaXML of its kind, handing it the store and the
 * id. A typical sequence recovers a kind, includes or excludes objects, and then saves that same
 * kind. Operations that cover a whole person, and those on transport records, are in the .cpp.
 */
#pragma once

#include "model/capitalgains/IRepositorioGanhosCapital.h"
#include "store/capitalgains/GanhosCapitalXML.h"
#include "store/kit/ListaXML.h"

#include <memory>

namespace zirk {

// The capital-gains demonstrative over the store's capital-gains document. The three kinds of asset
// are three lists of the open declaration, each with its own slot, load and modified flag, handed
// out in the order of the document; an added asset is in the document at once, a deletion only when
// its kind is saved. The transport records live in the document alone.
class RepositorioGanhosCapitalXML final : public IRepositorioGanhosCapital
{
public:
    explicit RepositorioGanhosCapitalXML(std::shared_ptr<IRepositorioZirkXML> store);

    // The value is dropped and the getter answers false whatever was set, so a caller cannot
    // change anything through this pair.
    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }
    void LimparRepositorio(const IdDeclaracao &id) override;
    // Leaves saving to the caller. Since deletions are held per kind, saving one kind does not
    // write those of another.
    void ExcluirBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) override;
    bool PossuiBens(const IdDeclaracao &id) override;
    bool PossuiBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) override;

    // The result is a sum, not a record, and must not go back through IncluirTransporte. Records
    // of 100 and 50 give 150; adding that as a record would make the next total 300.
    std::unique_ptr<TransportesGanhoCapital> RecuperarTransportes(const IdDeclaracao &id) override;
    std::vector<std::unique_ptr<TransportesGanhoCapital>>
    RecuperarItensTransporte(const IdDeclaracao &id) override;
    void IncluirTransporte(const IdDeclaracao &id, const TransportesGanhoCapital &transporte) override;
    void SalvarTransportes(const IdDeclaracao &id) override;

    std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &id) override
    {
        return m_imoveis.Recuperar(*m_store, id, OrdemEntrada);
    }
    void IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem) override
    {
        // Ownership passes to the list, and the caller's pointer is null afterwards.
        m_imoveis.Incluir(*m_store, id, std::move(bem));
    }
    void ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem) override
    {
        // Expects the pointer of an object the list itself holds, such as one met while walking
        // RecuperarBensImoveis, not a copy with equal values. The list owns the object, so the
        // pointer should not be used after the call.
        m_imoveis.Excluir(*m_store, id, bem);
    }
    void SalvarBensImoveis(const IdDeclaracao &id) override { m_imoveis.Salvar(*m_store, id); }

    std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &id) override
    {
        return m_moveis.Recuperar(*m_store, id, OrdemEntrada);
    }
    // Covers this kind alone; pending deletions of real estate or shareholdings wait for their own
    // save.
    void SalvarBensMoveis(const IdDeclaracao &id) override { m_moveis.Salvar(*m_store, id); }
    void IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem) override
    {
        m_moveis.Incluir(*m_store, id, std::move(bem));
    }
    void ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem) override
    {
        m_moveis.Excluir(*m_store, id, bem);
    }

    std::shared_ptr<IIteratorParticipacoesGanhoCapital>
    RecuperarParticipacoes(const IdDeclaracao &id) override
    {
        return m_participacoes.Recuperar(*m_store, id, OrdemEntrada);
    }
    void IncluirParticipacao(const IdDeclaracao &id,
                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override
    {
        m_participacoes.Incluir(*m_store, id, std::move(bem));
    }
    void ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem) override
    {
        m_participacoes.Excluir(*m_store, id, bem);
    }
    void SalvarParticipacoes(const IdDeclaracao &id) override { m_participacoes.Salvar(*m_store, id); }

private:
    // These templates have their bodies in the .cpp, so they can be called only from there: an
    // inline call in this header would leave other source files with nothing to instantiate. The
    // items of D must offer PertenceA(chave).
    template<class D>
    void ExcluirDaPessoa(ListaXML<D> &lista, const IdDeclaracao &id, const std::string &chave);
    template<class D>
    bool PossuiDaPessoa(ListaXML<D> &lista, const IdDeclaracao &id, const std::string &chave);
    void ExcluirTransportesDaPessoa(const IdDeclaracao &id, const std::string &chavePessoa);

    // Shared, and which declaration is current is state of the store, not of this class. Other
    // users may switch it between two calls, so the methods take the id each time.
    std::shared_ptr<IRepositorioZirkXML> m_store;
    ListaXML<ListaBensImoveisGanhoCapitalXML> m_imoveis;
    ListaXML<ListaBensMoveisGanhoCapitalXML> m_moveis;
    ListaXML<ListaParticipacoesGanhoCapitalXML> m_participacoes;
};

} // namespace zirk
