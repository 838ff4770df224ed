#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaDividasAR.h"

namespace zirk {

// The debts of the activity of both sets.
class CadastroDividasAR : public CadastroConjuntosAR<FamiliaDividasAR>
{
public:
    using CadastroConjuntosAR::CadastroConjuntosAR;

    // Debts are kept in the order of entry.
    void MudarOrdenacao(const IdDeclaracao &, const bool &, int) = delete;
};

// The debts of the activity of both sets, the last rural sheet checked.
template<>
struct NaDeclaracao<CadastroDividasAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, DividaAR::Ficha>
{
};

} // namespace zirk
