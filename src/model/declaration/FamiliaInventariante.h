#pragma once

#include "model/declaration/Inventariante.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

using IRepositorioInventariante = IRepositorioRegistro<Inventariante>;

} // namespace zirk
