#pragma once

// The names the facade's interface passes (the model's entities and registries): a file that includes
// this one is not rebuilt when a registry or an entity changes. facade/Controladores.h gives the whole
// classes.

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"
