#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/Inventariante.h"

namespace zirk {

using IRepositorioInventariante = IRepositorioRegistro<Inventariante>;

} // namespace zirk
