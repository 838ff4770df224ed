#pragma once

#include "model/declaration/RendTribExclusiva.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

// The repository of the exclusively taxed incomes' record.
using IRepositorioRendTribExclusiva = IRepositorioRegistro<RendTribExclusiva>;

} // namespace zirk
