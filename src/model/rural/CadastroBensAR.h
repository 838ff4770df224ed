#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaBensAR.h"

namespace zirk {

// The assets of the activity of both sets. A class of its own, not an alias, so that headers can name it
// ahead.
class CadastroBensAR : public CadastroConjuntosAR<FamiliaBensAR>
{
public:
    using CadastroConjuntosAR::CadastroConjuntosAR;
};

// The assets of the activity of both sets.
template<>
struct NaDeclaracao<CadastroBensAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, BemAR::Ficha, ComTabelas>
{
};

} // namespace zirk
