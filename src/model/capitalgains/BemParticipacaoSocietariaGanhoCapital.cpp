#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"

namespace zirk {

// Every asset comes with its lists, empty until a reader or an import installs its own.
BemParticipacaoSocietariaGanhoCapital::BemParticipacaoSocietariaGanhoCapital()
    : m_colecaoPACGC(std::make_unique<ColecaoPlanilhaApuracaoCustoGanhoCapital>())
    , m_colecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>())
{
}

void BemParticipacaoSocietariaGanhoCapital::SetColecaoPACGC(
    std::unique_ptr<ColecaoPlanilhaApuracaoCustoGanhoCapital> colecao)
{
    m_colecaoPACGC
        = colecao ? std::move(colecao) : std::make_unique<ColecaoPlanilhaApuracaoCustoGanhoCapital>();
}

void BemParticipacaoSocietariaGanhoCapital::SetColecaoCAGC(
    std::unique_ptr<ColecaoCustoAquisicaoGanhoCapital> colecao)
{
    m_colecaoCAGC = colecao ? std::move(colecao) : std::make_unique<ColecaoCustoAquisicaoGanhoCapital>();
}

} // namespace zirk
