#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/incomes/TFMRendPJ.h"

namespace zirk {

// The dependants' incomes from legal entities: the holder's sheet over the dependants' list, with
// the CPF of the dependant who received each income first.
class TFMRendPjDependentes : public TFMRendPJ
{
public:
    explicit TFMRendPjDependentes(const ContextoFicha &contexto, QWidget *pai = nullptr);
    // With the answer about tax withheld without income it shares with the holder's sheet.
    explicit TFMRendPjDependentes(const ContextoFicha &contexto,
                                  std::shared_ptr<bool> impostoSemRendimentoConfirmado,
                                  QWidget *pai = nullptr);

    QLineEdit *leCpfDependente = NovosControles::Linha("leCpfDependente", 14, "999.999.999-99;_");
};

} // namespace zirk
