#pragma once

#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/common/IdDeclaracao.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The repository of the capital-gains demonstrative: three lists of assets, each loaded, changed and
// saved apart, the transport records of each person, and the operations on one person's part
// (keyed by the first eight characters of the person's CPF) or on the whole demonstrative.
//
// There is deliberately no operation that replaces the transport part by a single record: it would
// drop every person's records, and the declaration only adds records or reads them.
class IRepositorioGanhosCapital
{
public:
    virtual ~IRepositorioGanhosCapital() = default;

    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;
    // Empties the demonstrative: the three lists and the transport records.
    virtual void LimparRepositorio(const IdDeclaracao &id) = 0;
    // Deletes the person's assets from the three lists and the person's transport records.
    virtual void ExcluirBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) = 0;
    virtual bool PossuiBens(const IdDeclaracao &id) = 0;
    virtual bool PossuiBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) = 0;

    // The totals of all persons added up.
    virtual std::unique_ptr<TransportesGanhoCapital> RecuperarTransportes(const IdDeclaracao &id) = 0;
    // One record per person, in the order of the document.
    virtual std::vector<std::unique_ptr<TransportesGanhoCapital>>
    RecuperarItensTransporte(const IdDeclaracao &id) = 0;
    // Adds one more record; the caller keeps the object.
    virtual void IncluirTransporte(const IdDeclaracao &id, const TransportesGanhoCapital &transporte) = 0;
    virtual void SalvarTransportes(const IdDeclaracao &id) = 0;

    // The iterator handed out is the repository's own, the same object at every call. An asset given
    // to an Incluir passes to the repository; an Excluir frees it.
    virtual std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &id)
        = 0;
    virtual void IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem) = 0;
    virtual void SalvarBensImoveis(const IdDeclaracao &id) = 0;

    virtual std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &id) = 0;
    virtual void SalvarBensMoveis(const IdDeclaracao &id) = 0;
    virtual void IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual void ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem) = 0;

    virtual std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &id)
        = 0;
    virtual void IncluirParticipacao(const IdDeclaracao &id,
                                     std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
        = 0;
    virtual void ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem) = 0;
    virtual void SalvarParticipacoes(const IdDeclaracao &id) = 0;
};

} // namespace zirk
