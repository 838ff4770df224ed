#pragma once

#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaBensAR.h"

namespace zirk {

// The assets of the activity of both sets.
using CadastroBensAR = CadastroConjuntosAR<FamiliaBensAR>;

} // namespace zirk
