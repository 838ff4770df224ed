#pragma once

#include "model/declaration/ColecaoDividas.h"
#include "model/declaration/IRepositorioLista.h"

namespace zirk {

using IRepositorioDivida = IRepositorioLista<Divida>;

} // namespace zirk
