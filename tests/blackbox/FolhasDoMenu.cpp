#include "FolhasDoMenu.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zirk::caixapreta {

int Posicao(Modelo modelo, Folha folha)
{
    static const std::vector<Folha> completa
        = {Folha::Identificacao, Folha::RendPJ,      Folha::RendPF,     Folha::Isentos, Folha::Exclusivos,
           Folha::ImpostoPago,   Folha::Dependentes, Folha::Pagamentos, Folha::Bens,    Folha::Dividas,
           Folha::Conjuge,       Folha::Espolio,     Folha::Doacoes};
    static const std::vector<Folha> simplificada
        = {Folha::Identificacao, Folha::RendPJ,  Folha::DemaisRendimentos, Folha::Transportes, Folha::Bens,
           Folha::Dividas,       Folha::Conjuge, Folha::Espolio,           Folha::Doacoes};
    const std::vector<Folha> &grupo = modelo == Modelo::Completa ? completa : simplificada;
    const auto achada = std::find(grupo.begin(), grupo.end(), folha);
    if (achada == grupo.end())
        throw std::invalid_argument("a sheet the model has not");
    return static_cast<int>(achada - grupo.begin());
}

} // namespace zirk::caixapreta
