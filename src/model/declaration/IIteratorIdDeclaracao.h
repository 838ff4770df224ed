#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/IteradorItens.h"

namespace zirk {

// The walk over the keys of the index of declarations.
using IIteratorIdDeclaracao = IIteradorItens<IdDeclaracao>;

} // namespace zirk
