#pragma once

#include "facade/Controlador.h"
#include "model/declaration/CadastroRendPJ.h"

namespace zirk {

// The incomes from legal entities of the holder and of the dependants.
class ControladorRendPJ : public Controlador<CadastroRendPJ>
{
public:
    using Controlador::Controlador;

    // The registry keeps one total per list; the holder's is asked without ever reading the
    // dependants' list.
    double CalcularTotalDecimoTerceiroPJ(const IdDeclaracao &id, bool dependentes)
    {
        return dependentes ? (*this)->CalcularTotalDecimoTerceiroDependentes(id)
                           : (*this)->CalcularTotalDecimoTerceiroTitular(id);
    }
};

} // namespace zirk
