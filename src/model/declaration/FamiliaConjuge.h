#pragma once

#include "model/declaration/Conjuge.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioRegistro.h"

namespace zirk {

using IRepositorioConjuge = IRepositorioRegistro<Conjuge>;

} // namespace zirk
