#pragma once

#include "Modelo.h"

namespace zirk::caixapreta {

// The sheets of each model's group, by name; `Posicao` gives a sheet's place in the "Fichas" menu of the
// model's group (the complete group's places are `FichaCompleta`'s too).
enum class Folha {
    Identificacao,
    RendPJ,
    RendPF,
    Isentos,
    Exclusivos,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    Conjuge,
    Espolio,
    Doacoes,
    DemaisRendimentos,
    Transportes
};

// Throws std::invalid_argument for a sheet the model's group has not.
int Posicao(Modelo modelo, Folha folha);

} // namespace zirk::caixapreta
