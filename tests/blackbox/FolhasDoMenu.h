#pragma once

#include "Modelo.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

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

// Throws std::invalid_argument for a sheet the model's group has not. Defined here, for the tables of keys
// that the in-process tests read too.
inline int Posicao(Modelo modelo, Folha folha)
{
    if (modelo == Modelo::Completa) {
        if (folha > Folha::Doacoes)
            throw std::invalid_argument("a sheet the model has not");
        return static_cast<int>(folha);
    }
    static const std::vector<Folha> simplificada
        = {Folha::Identificacao, Folha::RendPJ,  Folha::DemaisRendimentos, Folha::Transportes, Folha::Bens,
           Folha::Dividas,       Folha::Conjuge, Folha::Espolio,           Folha::Doacoes};
    const auto achada = std::find(simplificada.begin(), simplificada.end(), folha);
    if (achada == simplificada.end())
        throw std::invalid_argument("a sheet the model has not");
    return static_cast<int>(achada - simplificada.begin());
}

} // namespace zirk::caixapreta
