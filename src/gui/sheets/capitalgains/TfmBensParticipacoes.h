#pragma once

#include "gui/sheets/capitalgains/VisorBensGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"

namespace zirk {

// The shares and quotas sold in the imported capital-gains demonstrative: a company instead of a
// property, the kind of participation, the acquisition cost and the tax withheld at source.
class TfmBensParticipacoes : public VisorBensGanhoCapital<BemParticipacaoSocietariaGanhoCapital>
{
public:
    static constexpr const char *Titulo = BemParticipacaoSocietariaGanhoCapital::Ficha;

    explicit TfmBensParticipacoes(const ContextoFicha &contexto);

protected:
    QString Descricao(const BemParticipacaoSocietariaGanhoCapital &bem) const override
    {
        return Texto(bem.GetNomeSociedade());
    }
    std::vector<AbaVista> AbasDe(const BemParticipacaoSocietariaGanhoCapital &bem) override;
};

} // namespace zirk
