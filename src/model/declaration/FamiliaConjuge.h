#pragma once

#include "model/declaration/Conjuge.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/NaDeclaracao.h"

namespace zirk {

using IRepositorioConjuge = IRepositorioRegistro<Conjuge>;

// The spouse's values are saved and loaded with every declaration; the check has no step of theirs
// (the spouse's CPF that the taxpayer's record holds is checked with the taxpayer).
template<> struct NaDeclaracao<CadastroConjuges> : GuardadaPelaChave<CadastroConjuges>
{
    static constexpr Modelos Guardada = Modelos::Qualquer;
    static constexpr Modelos Verificada = Modelos::Nenhum;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Nenhuma;
};

} // namespace zirk
