/*
 * Turns a sheet into its zero-based menu place, straight from the enum value for the complete
 * model and by searching an ordered list otherwise.
 */
#include "FolhasDoMenu.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zirk::caixapreta {

int Posicao(Modelo modelo, Folha folha)
{
    if (modelo == Modelo::Completa) {
        // Sheets declared after Doacoes (12) belong to the simplified group alone.
        if (folha > Folha::Doacoes)
            throw std::invalid_argument("a sheet the model has not");
        return static_cast<int>(folha);
    }
    // The order here is the result: Bens gives 4, against 8 in the complete model.
    static const std::vector<Folha> simplificada
        = {Folha::Identificacao, Folha::RendPJ,  Folha::DemaisRendimentos, Folha::Transportes, Folha::Bens,
           Folha::Dividas,       Folha::Conjuge, Folha::Espolio,           Folha::Doacoes};
    const auto achada = std::find(simplificada.begin(), simplificada.end(), folha);
    // Without this check an absent sheet, such as RendPF, would yield 9, one past the last place.
    if (achada == simplificada.end())
        throw std::invalid_argument("a sheet the model has not");
    return static_cast<int>(achada - simplificada.begin());
}

} // namespace zirk::caixapreta
