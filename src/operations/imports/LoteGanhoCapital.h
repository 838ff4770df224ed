#pragma once

#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "operations/imports/LoteImportacao.h"

#include <memory>
#include <vector>

namespace zirk {

// One person's capital-gains demonstrative read from a file: the transport totals and the assets of
// the three kinds with their parts, in the order of the file, numbered only when applied.
class LoteGanhoCapital : public LoteImportacao
{
public:
    template<class T> using Bens = std::vector<std::unique_ptr<T>>;

    std::vector<TransportesGanhoCapital> transportes;
    Bens<BemImovelGanhoCapital> imoveis;
    Bens<BemMovelGanhoCapital> moveis;
    Bens<BemParticipacaoSocietariaGanhoCapital> participacoes;

    // The person's assets and transport items go; each kind's assets then continue after the highest
    // number of that kind in the declaration, whoever they belong to.
    void Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf) override;
};

} // namespace zirk
