#pragma once

#include "model/capitalgains/IRepositorioGanhosCapital.h"
#include "model/kit/IGanhosCapitalDoContribuinte.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

// The registry of the capital-gains demonstrative: it forwards to its repository unchanged (the
// repository's errors pass through as they are) and saves the three lists together. It is what the
// removal of a dependant asks to drop that person's part.
class CadastroGanhosCapital : public IGanhosCapitalDoContribuinte
{
public:
    explicit CadastroGanhosCapital(std::shared_ptr<IRepositorioGanhosCapital> repositorio);

    void LimparRepositorio(const IdDeclaracao &id) { m_repositorio->LimparRepositorio(id); }
    void ExcluirBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) override
    {
        m_repositorio->ExcluirBensDoContribuinte(id, chavePessoa);
    }
    bool PossuiBens(const IdDeclaracao &id) { return m_repositorio->PossuiBens(id); }
    bool PossuiBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa)
    {
        return m_repositorio->PossuiBensDoContribuinte(id, chavePessoa);
    }

    std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &id)
    {
        return m_repositorio->RecuperarBensImoveis(id);
    }
    void IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem)
    {
        m_repositorio->IncluirBemImovel(id, std::move(bem));
    }
    void ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem)
    {
        m_repositorio->ExcluirBemImovel(id, bem);
    }
    void SalvarBensImoveis(const IdDeclaracao &id) { m_repositorio->SalvarBensImoveis(id); }

    std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &id)
    {
        return m_repositorio->RecuperarBensMoveis(id);
    }
    void IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem)
    {
        m_repositorio->IncluirBemMovel(id, std::move(bem));
    }
    void ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem)
    {
        m_repositorio->ExcluirBemMovel(id, bem);
    }
    void SalvarBensMoveis(const IdDeclaracao &id) { m_repositorio->SalvarBensMoveis(id); }

    std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &id)
    {
        return m_repositorio->RecuperarParticipacoes(id);
    }
    void IncluirParticipacao(const IdDeclaracao &id,
                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
    {
        m_repositorio->IncluirParticipacao(id, std::move(bem));
    }
    void ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem)
    {
        m_repositorio->ExcluirParticipacao(id, bem);
    }
    void SalvarParticipacoes(const IdDeclaracao &id) { m_repositorio->SalvarParticipacoes(id); }

    std::unique_ptr<TransportesGanhoCapital> RecuperarTransportes(const IdDeclaracao &id)
    {
        return m_repositorio->RecuperarTransportes(id);
    }
    std::vector<std::unique_ptr<TransportesGanhoCapital>> RecuperarItensTransporte(const IdDeclaracao &id)
    {
        return m_repositorio->RecuperarItensTransporte(id);
    }
    void IncluirTransporte(const IdDeclaracao &id, const TransportesGanhoCapital &transporte)
    {
        m_repositorio->IncluirTransporte(id, transporte);
    }
    void SalvarTransportes(const IdDeclaracao &id) { m_repositorio->SalvarTransportes(id); }

    // Real estate, then movable assets, then company shares; the first save that fails stops the
    // others and its error passes on.
    void SalvarBens(const IdDeclaracao &id) override;

private:
    std::shared_ptr<IRepositorioGanhosCapital> m_repositorio;
};

// No issue of the declaration's pending list is the capital gains': their demonstrative checks its
// items itself.
template<> struct NaDeclaracao<CadastroGanhosCapital> : SemVerificacao
{
};

} // namespace zirk
