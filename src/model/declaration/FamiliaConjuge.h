#pragma once

#include "model/declaration/Conjuge.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioRegistro.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

using IRepositorioConjuge = IRepositorioRegistro<Conjuge>;

// The check has no step of the spouse's values (the spouse's CPF that the taxpayer's record holds is
// checked with the taxpayer).
template<> struct NaDeclaracao<CadastroConjuges> : SemVerificacao
{
};

} // namespace zirk
