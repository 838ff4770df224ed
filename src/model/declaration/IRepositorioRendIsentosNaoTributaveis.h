#pragma once

#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

// The repository of the exempt incomes' record.
using IRepositorioRendIsentosNaoTributaveis = IRepositorioRegistro<RendIsentosNaoTributaveis>;

} // namespace zirk
