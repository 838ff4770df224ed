#pragma once

#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"

namespace zirk {

// The explored properties of both sets.
using CadastroIdentificacaoAR = CadastroConjuntosAR<FamiliaIdentificacaoAR>;

} // namespace zirk
