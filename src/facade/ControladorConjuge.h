#pragma once

#include "facade/Controlador.h"
#include "model/declaration/FamiliaConjuge.h"

namespace zirk {

// The spouse's record, over the registry that the identification controller also holds.
class ControladorConjuge : public Controlador<CadastroConjuges>
{
public:
    using Controlador::Controlador;

    // The spouse's own result, from the record as the registry holds it.
    double CalcularTotalRendimentosConjuge(const IdDeclaracao &id)
    {
        return (*this)->Recuperar(id)->CalcularResultado();
    }
};

} // namespace zirk
