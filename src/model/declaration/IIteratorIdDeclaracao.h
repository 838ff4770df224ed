#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IteradorItens.h"

// IIteratorIdDeclaracao is named in model/declaration/DeclaracaoFwd.h; this header gives it whole.
