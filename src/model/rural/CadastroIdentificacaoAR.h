#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"

namespace zirk {

// The explored properties of both sets. A class of its own, not an alias, so that headers can name it ahead.
class CadastroIdentificacaoAR : public CadastroConjuntosAR<FamiliaIdentificacaoAR>
{
public:
    using CadastroConjuntosAR::CadastroConjuntosAR;
};

// The rural properties of both sets, the first rural sheet checked.
template<>
struct NaDeclaracao<CadastroIdentificacaoAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, IdentificacaoAR::Ficha,
                        ComTabelas>
{
};

} // namespace zirk
