#pragma once

#include "model/declaration/Conjuge.h"
#include "model/declaration/IRepositorioRegistro.h"

namespace zirk {

using IRepositorioConjuge = IRepositorioRegistro<Conjuge>;

// The spouse's registry: Recuperar and Salvar forwarded to the repository.
using CadastroConjuges = CadastroRegistro<Conjuge>;

} // namespace zirk
