/*
 * Takes four tax figures from the declaration's own calculations and returns them by value, adding
 * no arithmetic.
 */
#include "textformat/declaration/CalculosDaDeclaracao.h"

#include "model/declaration/Declaracao.h"

namespace zirk {

CalculosDaDeclaracao CalculosDaDeclaracao::Calcular(Declaracao &declaracao)
{
    CalculosDaDeclaracao calculos;
    calculos.impostoDevido = declaracao.CalcularImpostoDevido();
    calculos.saldo = declaracao.CalcularSaldoImposto();
    // Must follow the balance: run earlier, it would work from the initial 0.
    calculos.valorQuota = declaracao.CalcularValorQuota(calculos.saldo);
    calculos.rendimentosTributaveis = declaracao.CalcularTotalRendimentosTributaveis();
    return calculos;
}

} // namespace zirk
