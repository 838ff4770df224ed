#pragma once

#include "gui/sheets/incomes/TfmRendImpPago.h"

namespace zirk {

// The dependants' other incomes and tax paid in the simplified model, taken together.
class TfmRendImpPagoDependente : public TfmRendImpPago
{
    Q_OBJECT

public:
    explicit TfmRendImpPagoDependente(const ContextoFicha &contexto, QWidget *pai = nullptr)
        : TfmRendImpPago(contexto, true, pai)
    {
    }
};

} // namespace zirk
