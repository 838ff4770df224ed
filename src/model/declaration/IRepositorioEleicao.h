#pragma once

#include "model/declaration/ColecaoEleicoes.h"
#include "model/declaration/IRepositorioLista.h"

namespace zirk {

using IRepositorioEleicao = IRepositorioLista<Eleicao>;

} // namespace zirk
