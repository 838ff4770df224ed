#pragma once

#include "model/common/Excecoes.h"

#include <string>

namespace zirk {

// Runs a check and raises its expected failure again as the sheet's own error (EErroZirk) or
// warning (EAvisoZirk): with the failure's text, or with the fixed text when one is given. Any other
// exception passes out unchanged.
template<class Esperada, class DaFicha = EErroZirk, class Verificacao>
void RelancarNaFicha(Verificacao &&verificacao, const char *texto = nullptr)
{
    try {
        verificacao();
    } catch (const Esperada &e) {
        throw DaFicha(texto ? std::string(texto) : std::string(e.what()));
    }
}

} // namespace zirk
