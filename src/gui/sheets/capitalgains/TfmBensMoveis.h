#pragma once

#include "gui/sheets/capitalgains/VisorBensGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"

namespace zirk {

// The movable goods sold in the imported capital-gains demonstrative.
class TfmBensMoveis : public VisorBensGanhoCapital<BemMovelGanhoCapital>
{
public:
    static constexpr const char *Titulo = BemMovelGanhoCapital::Ficha;

    explicit TfmBensMoveis(const ContextoFicha &contexto);

protected:
    std::vector<AbaVista> AbasDe(const BemMovelGanhoCapital &bem) override;
};

} // namespace zirk
