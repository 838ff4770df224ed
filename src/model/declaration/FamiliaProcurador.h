#pragma once

#include "model/declaration/Procurador.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioRegistro.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

using IRepositorioProcurador = IRepositorioRegistro<Procurador>;

// The attorney belongs to the departure alone, whose own sheet checks it with the departure's rules.
template<> struct NaDeclaracao<CadastroProcuradores> : SemVerificacao
{
};

} // namespace zirk
