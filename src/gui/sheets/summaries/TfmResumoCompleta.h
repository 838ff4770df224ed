#pragma once

#include "gui/sheets/kit/FichaResumo.h"
#include "model/declaration/CalculosResumoCompleta.h"

namespace zirk {

// The taxable incomes and the deductions of a complete declaration, shown only.
class TfmResumoCompleta : public FichaResumo<CalculosResumoCompleta>
{
public:
    explicit TfmResumoCompleta(const ContextoFicha &contexto, QWidget *pai = nullptr);
};

} // namespace zirk
