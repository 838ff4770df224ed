#pragma once

#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/Procurador.h"

namespace zirk {

using IRepositorioProcurador = IRepositorioRegistro<Procurador>;

} // namespace zirk
