#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IteradorItens.h"

// IIteratorIdDeclaracao is named in model/kit/DeclaracaoFwd.h; this header gives it whole.
