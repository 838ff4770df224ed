#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/RendTribExclusiva.h"

namespace zirk {

// The repository of the exclusively taxed incomes' record.
using IRepositorioRendTribExclusiva = IRepositorioRegistro<RendTribExclusiva>;

} // namespace zirk
