#pragma once

// The names of the variable-income demonstrative's months, registries and iterators, for the headers
// that only pass them by pointer or reference; see model/kit/DeclaracaoFwd.h.

#include "model/kit/DeclaracaoFwd.h"

namespace zirk {

class RendaVariavel;
class RendaVariavelPlanilha;
class CadastroRendaVariavel;
class CadastroRendaVariavelPlanilha;

using IIteratorRendaVariavel = IIteradorMeses<RendaVariavel>;
using IIteratorRendaVariavelPlanilha = IIteradorMeses<RendaVariavelPlanilha>;

} // namespace zirk
