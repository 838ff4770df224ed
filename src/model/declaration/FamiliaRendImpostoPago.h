#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/RendImpostoPago.h"

namespace zirk {

using IRepositorioRendImpostoPago = IRepositorioRegistro<RendImpostoPago>;

} // namespace zirk
