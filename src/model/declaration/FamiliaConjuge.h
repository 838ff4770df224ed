#pragma once

#include "model/declaration/Conjuge.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/NaDeclaracao.h"

namespace zirk {

using IRepositorioConjuge = IRepositorioRegistro<Conjuge>;

// The check has no step of the spouse's values (the spouse's CPF that the taxpayer's record holds is
// checked with the taxpayer).
template<> struct NaDeclaracao<CadastroConjuges> : SemVerificacao
{
};

} // namespace zirk
