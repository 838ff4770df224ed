#pragma once

#include "model/declaration/RendImpostoPago.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

using IRepositorioRendImpostoPago = IRepositorioRegistro<RendImpostoPago>;

} // namespace zirk
