#pragma once

#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/common/IdDeclaracao.h"
#include "model/variableincome/FamiliaRendaVariavel.h"

#include <memory>

namespace zirk {

// The two demonstratives where tax withheld under Lei nº 11.033/2004 can come from, as the check of
// the other incomes sees them. Whoever assembles the program answers it with the capital-gains and
// variable-income registries, so that the declaration's records need not know how they are reached.
// Failures of the registries and of the store pass through unchanged.
class IDemonstrativosLei11033
{
public:
    virtual ~IDemonstrativosLei11033() = default;
    // The declaration's company shares in the capital-gains demonstrative.
    virtual std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &id)
        = 0;
    // The declaration's twelve variable-income months.
    virtual std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) = 0;
};

} // namespace zirk
