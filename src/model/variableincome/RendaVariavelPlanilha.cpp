/*
 * Tests the month's seven amounts one by one, so positive and negative values that cancel out
 * still count.
 */
#include "model/variableincome/RendaVariavelPlanilha.h"

namespace zirk {

bool RendaVariavelPlanilha::TemAlgumValor() const
{
    for (double valor : {m_resutadoLiqMes, m_resutadoNegMesAnt, m_baseCalculoImposto, m_prejuizoCompensar,
                         m_aliquotaImposto, m_impostoDevido, m_impostoPago})
        if (valor != 0)
            return true;
    return false;
}

} // namespace zirk
