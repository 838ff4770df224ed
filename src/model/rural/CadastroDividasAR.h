#pragma once

#include "model/declaration/NaDeclaracao.h"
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
template<> struct NaDeclaracao<CadastroDividasAR>
{
    static constexpr Modelos Verificada = Modelos::Qualquer;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::AtividadeRural;
    static void Verificar(CadastroDividasAR &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(DividaAR::Ficha, [&] { cadastro.Validar(v.id, v.pendencias); });
    }
};

} // namespace zirk
