#pragma once

#include "Modelo.h"

namespace zirk::caixapreta {

// The sheets of the complete declaration's group, in the order the "Fichas" menu lists them: each
// sheet's value is its place there.
enum FichaCompleta {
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
    Doacoes
};

// The sheets of each model's group, by name: the complete group's, at their places there, then the
// simplified group's own. `Posicao` gives a sheet's place in the "Fichas" menu of the model's group.
enum class Folha {
    Identificacao = FichaCompleta::Identificacao,
    RendPJ = FichaCompleta::RendPJ,
    RendPF = FichaCompleta::RendPF,
    Isentos = FichaCompleta::Isentos,
    Exclusivos = FichaCompleta::Exclusivos,
    ImpostoPago = FichaCompleta::ImpostoPago,
    Dependentes = FichaCompleta::Dependentes,
    Pagamentos = FichaCompleta::Pagamentos,
    Bens = FichaCompleta::Bens,
    Dividas = FichaCompleta::Dividas,
    Conjuge = FichaCompleta::Conjuge,
    Espolio = FichaCompleta::Espolio,
    Doacoes = FichaCompleta::Doacoes,
    DemaisRendimentos,
    Transportes
};

// Throws std::invalid_argument for a sheet the model's group has not.
int Posicao(Modelo modelo, Folha folha);

} // namespace zirk::caixapreta
