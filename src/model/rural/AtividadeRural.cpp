/*
 * Builds the sheet titles of the rural records and checks their money values.
 */
#include "model/rural/AtividadeRural.h"

#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

namespace zirk {

std::string AtividadeRural::Ficha(const std::string &titulo, const std::string &pais)
{
    // Any text but "Brasil", even an empty one, gives "<titulo> - Exterior".
    return titulo + " - " + (EhBrasil(pais) ? Brasil : Exterior);
}

void AtividadeRural::ValidarValor(double valor)
{
    RelancarNaFicha<EValorMonetarioInvalido>(
        [&] { Validador::ValidarValorNaoNegativo(TClasseStr::TruncarDuasCasas(valor)); });
}

} // namespace zirk
