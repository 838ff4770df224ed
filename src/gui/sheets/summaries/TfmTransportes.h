#pragma once

#include "gui/sheets/kit/FichaResumo.h"
#include "model/declaration/CalculosTransporte.h"

namespace zirk {

// The values the demonstratives carry into a simplified declaration, shown only.
class TfmTransportes : public FichaResumo<CalculosTransporte>
{
public:
    explicit TfmTransportes(const ContextoFicha &contexto, QWidget *pai = nullptr);
};

} // namespace zirk
