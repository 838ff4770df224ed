#pragma once

#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/NaDeclaracao.h"
#include "model/declaration/Procurador.h"

namespace zirk {

using IRepositorioProcurador = IRepositorioRegistro<Procurador>;

// The attorney belongs to the departure alone, whose own sheet checks it with the departure's rules.
template<> struct NaDeclaracao<CadastroProcuradores> : SemVerificacao
{
};

} // namespace zirk
