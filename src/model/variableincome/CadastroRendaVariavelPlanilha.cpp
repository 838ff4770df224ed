/*
 * Totals the worksheet's stored months and tells whether they hold anything, reading the list
 * afresh on each call.
 */
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

namespace zirk {

bool CadastroRendaVariavelPlanilha::TemValores(const IdDeclaracao &id)
{
    auto meses = Recuperar(id);
    for (int mes = 1; mes <= FamiliaRendaVariavelPlanilha::QuantidadeFixa; ++mes) {
        // A month the list lacks holds nothing (never a missing record read).
        const RendaVariavelPlanilha *registro = meses->BuscarPorMes(mes);
        if (registro && registro->TemAlgumValor())
            return true;
    }
    return false;
}

// Months offset each other because only the final sum is floored: 100 less 150 paid, then 80 with
// nothing paid, gives 30.
double CadastroRendaVariavelPlanilha::CalcularGanhosLiquidosPlanilha(const IdDeclaracao &id)
{
    auto meses = Recuperar(id);
    double ganhos = 0;
    for (int i = 0; i < meses->Quantidade(); ++i)
        ganhos += meses->GetItem(i)->GetBaseCalculoImposto() - meses->GetItem(i)->GetImpostoPago();
    return ganhos >= 0 ? ganhos : 0;
}

} // namespace zirk
