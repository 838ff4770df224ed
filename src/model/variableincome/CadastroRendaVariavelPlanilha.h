#pragma once

#include "model/kit/CadastroIndiceFixo.h"
#include "model/kit/NaDeclaracao.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavel.h"

namespace zirk {

// The registry of the investment-fund worksheet: the column totals over the year and the
// worksheet's net gain, which the declaration adds to the exclusively taxed incomes.
class CadastroRendaVariavelPlanilha : public CadastroIndiceFixo<FamiliaRendaVariavelPlanilha>
{
public:
    using CadastroIndiceFixo::CadastroIndiceFixo;

    // Some month of 1 to 12 has any value filled, the rate included.
    bool TemValores(const IdDeclaracao &id);

    double CalcularTotalResutadoLiqMes(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetResutadoLiqMes);
    }
    double CalcularTotalResutadoNegMesAnt(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetResutadoNegMesAnt);
    }
    double CalcularTotalBaseCalculoImposto(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetBaseCalculoImposto);
    }
    double CalcularTotalPrejuizoCompensar(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetPrejuizoCompensar);
    }
    double CalcularTotalImpostoDevido(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetImpostoDevido);
    }
    double CalcularTotalImpostoPago(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavelPlanilha::GetImpostoPago);
    }

    // The sum of each month's base less its tax paid; never below 0.
    double CalcularGanhosLiquidosPlanilha(const IdDeclaracao &id);
};

// The computed months of variable income, on the sheet of the months.
template<>
struct NaDeclaracao<CadastroRendaVariavelPlanilha>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, RendaVariavel::Ficha>
{
};

} // namespace zirk
