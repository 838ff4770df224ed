#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/RendTribExclusiva.h"

namespace zirk {

// The repository of the exclusively taxed incomes: it hands every record it loads the registries
// whose results the sheet shows, which an implementation is given when it is made.
using IRepositorioRendTribExclusiva = IRepositorioRegistro<RendTribExclusiva>;

} // namespace zirk
