#pragma once

#include "model/kit/IteradorItens.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/rural/ReceitaDespesaAR.h"

// IIteratorReceitasDespesasAR is named in model/rural/AtividadeRuralFwd.h; this header gives it whole.
