#pragma once

#include "model/declaration/ColecaoBens.h"
#include "model/declaration/IRepositorioLista.h"

namespace zirk {

using IRepositorioBem = IRepositorioLista<Bem>;

} // namespace zirk
