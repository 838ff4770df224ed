#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/Procurador.h"

namespace zirk {

using IRepositorioProcurador = IRepositorioRegistro<Procurador>;

// The attorney's registry: Recuperar and Salvar forwarded to the repository.
using CadastroProcuradores = CadastroRegistro<Procurador>;

} // namespace zirk
