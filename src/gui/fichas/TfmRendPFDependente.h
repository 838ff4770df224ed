#pragma once

#include "gui/fichas/TfmRendPF.h"

namespace zirk {

// The months of the incomes of all dependants from individuals and from abroad, summed in one grid.
class TfmRendPFDependente : public TfmRendPF
{
    Q_OBJECT

public:
    explicit TfmRendPFDependente(QWidget *pai = nullptr);
};

} // namespace zirk
