/*
 * Adds one set of transport totals into another, amount by amount, so a zeroed object can
 * accumulate a whole list.
 */
#include "model/foreigncurrency/TransportesVariacaoCambial.h"

namespace zirk {

void TransportesVariacaoCambial::Somar(const TransportesVariacaoCambial &outro)
{
    m_isentoBens += outro.m_isentoBens;
    m_impostoBens += outro.m_impostoBens;
    m_exclusivoBens += outro.m_exclusivoBens;
    m_impostoEspecie += outro.m_impostoEspecie;
    m_exclusivoEspecie += outro.m_exclusivoEspecie;
}

} // namespace zirk
