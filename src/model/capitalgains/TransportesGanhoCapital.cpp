/*
 * Adds up the exempt part of one record of totals.
 */
#include "model/capitalgains/TransportesGanhoCapital.h"

namespace zirk {

double TransportesGanhoCapital::GetTotalIsentoNaoTributavel() const
{
    // The cast makes this first addition run in long double too; without it, two doubles would be
    // added and rounded first.
    long double total = static_cast<long double>(m_totalPequenoValor) + m_totalUnicoImovel;
    total += m_totalReducao;
    return static_cast<double>(total);
}

} // namespace zirk
