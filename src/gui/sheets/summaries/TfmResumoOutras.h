#pragma once

#include "gui/sheets/kit/FichaResumo.h"
#include "model/declaration/CalculosResumoCompleta.h"

namespace zirk {

// The other information of a complete declaration (assets and debts, spouse, exempt and exclusive
// incomes, taxes paid elsewhere), shown only.
class TfmResumoOutras : public FichaResumo<CalculosResumoCompleta>
{
public:
    explicit TfmResumoOutras(const ContextoFicha &contexto, QWidget *pai = nullptr);
};

} // namespace zirk
