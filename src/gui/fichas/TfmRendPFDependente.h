#pragma once

#include "gui/fichas/TfmRendPF.h"

#include <QPushButton>

namespace zirk {

// The months of the incomes of all dependants from individuals and from abroad, summed in one grid,
// with the list of the dependants' CPFs.
class TfmRendPFDependente : public TfmRendPF
{
    Q_OBJECT

public:
    explicit TfmRendPFDependente(QWidget *pai = nullptr);

    QPushButton *btCpfDependente = new QPushButton("Informe CPF dos dependentes");

private:
    // The list is written with the months when the sheet is left.
    void InformarCpfDependentes();
};

} // namespace zirk
