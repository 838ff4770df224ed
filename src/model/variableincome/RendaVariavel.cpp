/*
 * Checks one month's amounts and tells whether the month holds anything. Validar runs each check
 * through a collector tied to a sheet name and row, then gives each set of market values the sheet
 * name of its own kind of operation.
 */
#include "model/variableincome/RendaVariavel.h"

#include "model/common/ColetorPendencias.h"

namespace zirk {

void RendaVariavel::Validar(ListaPendencias &pendencias, int item) const
{
    // The carried results belong to the boxes of each kind of operation, hence their own sheets.
    ColetorPendencias mes(pendencias, Ficha, item);
    ColetorPendencias comuns(pendencias, OperacoesComuns, item);
    ColetorPendencias dayTrade(pendencias, OperacoesDayTrade, item);
    mes.Verificar("IR Fonte de Day-Trade no Mês", [&] { ValidarValor(m_irFonteDayTradeMes); });
    mes.Verificar("Imposto Pago", [&] { ValidarValor(m_impostoPago); });
    comuns.Verificar("Operações Comuns - Resultado Negativo até Mês Anterior",
                     [&] { ValidarValor(m_resultNegAteMesAnteriorOpComuns); });
    dayTrade.Verificar("Operações Day-Trade - Resultado Negativo até Mês Anterior",
                       [&] { ValidarValor(m_resultNegAteMesAnteriorOpDayTrade); });
    m_gcComuns.Validar(pendencias, item, OperacoesComuns);
    m_gcDayTrade.Validar(pendencias, item, OperacoesDayTrade);
}

bool RendaVariavel::TemValores() const
{
    if (m_irFonteDayTradeMes != 0 || m_impostoPago != 0)
        return true;
    // Carried losses count only in January: 500 left in month 3 does not make that month filled,
    // because the later months' carried results are computed.
    if (m_mes == 1 && (m_resultNegAteMesAnteriorOpComuns != 0 || m_resultNegAteMesAnteriorOpDayTrade != 0))
        return true;
    return m_gcComuns.TemValores() || m_gcDayTrade.TemValores();
}

} // namespace zirk
