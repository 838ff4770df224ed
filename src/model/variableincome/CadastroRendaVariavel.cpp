/*
 * Answers questions about the variable-income sheet by loading the declaration's months into a new
 * CalculoRendaVariavel and asking it for the value. Monthly questions pass straight through, with
 * the market where one applies. Yearly ones add the twelve months over a single calculation, so
 * that its carried chains are not rebuilt for each month. The December values are month 12 of the
 * same chains, and the net gains join the computed yearly base with sums of stored columns.
 */
#include "model/variableincome/CadastroRendaVariavel.h"

#include <algorithm>

namespace zirk {

double CadastroRendaVariavel::CalcularResultadoMes(const IdDeclaracao &id, int mes, Mercado mercado)
{
    return Calculo(id).Resultado(mes, mercado);
}

double CadastroRendaVariavel::CalcularResultNegAteMesAnterior(const IdDeclaracao &id, int mes,
                                                              Mercado mercado)
{
    return Calculo(id).ResultNegAteMesAnterior(mes, mercado);
}

double CadastroRendaVariavel::CalcularBaseCalculoMes(const IdDeclaracao &id, int mes, Mercado mercado)
{
    return Calculo(id).BaseCalculo(mes, mercado);
}

double CadastroRendaVariavel::CalcularPrejuizoCompensarMes(const IdDeclaracao &id, int mes, Mercado mercado)
{
    return Calculo(id).PrejuizoCompensar(mes, mercado);
}

double CadastroRendaVariavel::CalcularImpostoDevidoMes(const IdDeclaracao &id, int mes, Mercado mercado)
{
    return Calculo(id).ImpostoDevido(mes, mercado);
}

double CadastroRendaVariavel::CalcularTotalImpostoDevidoMes(const IdDeclaracao &id, int mes)
{
    return Calculo(id).TotalImpostoDevido(mes);
}

double CadastroRendaVariavel::CalcularIRFonteMesesAnterioresDayTrade(const IdDeclaracao &id, int mes)
{
    return Calculo(id).IRFonteMesesAnteriores(mes);
}

// The withholding is set against the tax due of both markets, not of day trade alone: 50 carried
// plus 10 withheld, less 45 due, leaves 15.
double CadastroRendaVariavel::CalcularIRFonteDayTradeACompensar(const IdDeclaracao &id, int mes)
{
    return Calculo(id).IRFonteACompensar(mes);
}

double CadastroRendaVariavel::CalcularImpostoAPagarMes(const IdDeclaracao &id, int mes)
{
    // With 150 due, 20 carried, 10 withheld in the month and 5 withheld under the law, 115 is left
    // to pay.
    return Calculo(id).ImpostoAPagar(mes);
}

double CadastroRendaVariavel::ObterImpostoRendaFonteLeiMes(const IdDeclaracao &id, int mes)
{
    return Calculo(id).ImpostoRendaFonteLei(mes);
}

double CadastroRendaVariavel::CalcularTotalResultado(const IdDeclaracao &id)
{
    auto calculo = Calculo(id);
    return calculo.SomarMeses(
        [&](int mes) { return calculo.AmbasOperacoes(&CalculoRendaVariavel::Resultado, mes); });
}

double CadastroRendaVariavel::CalcularTotalBaseCalculo(const IdDeclaracao &id)
{
    // The bases are floored month by month, so a later loss does not reduce them: with nothing
    // carried in, results of 300 in January and -100 in February add 300 here but 200 in
    // CalcularTotalResultado.
    auto calculo = Calculo(id);
    return calculo.SomarMeses(
        [&](int mes) { return calculo.AmbasOperacoes(&CalculoRendaVariavel::BaseCalculo, mes); });
}

double CadastroRendaVariavel::CalcularTotalImpostoDevido(const IdDeclaracao &id)
{
    auto calculo = Calculo(id);
    return calculo.SomarMeses([&](int mes) { return calculo.TotalImpostoDevido(mes); });
}

double CadastroRendaVariavel::CalcularTotalImpostoAPagar(const IdDeclaracao &id)
{
    // Each month stops at 0 before the sum; of any withholding in excess, only the day-trade part
    // reaches later months, through the chain.
    auto calculo = Calculo(id);
    return calculo.SomarMeses([&](int mes) { return calculo.ImpostoAPagar(mes); });
}

double CadastroRendaVariavel::CalcularIRFonteDayTradeACompensarDezembro(const IdDeclaracao &id)
{
    return Calculo(id).IRFonteACompensar(Dezembro);
}

double CadastroRendaVariavel::CalcularIRFonteMesesAnterioresDezembro(const IdDeclaracao &id)
{
    return Calculo(id).IRFonteMesesAnteriores(Dezembro);
}

double CadastroRendaVariavel::CalcularPrejuizoCompensarDezembro(const IdDeclaracao &id)
{
    // Each market is floored on its own before the two are added, so a day-trade gain never
    // absorbs a common loss.
    return Calculo(id).AmbasOperacoes(&CalculoRendaVariavel::PrejuizoCompensar, Dezembro);
}

double CadastroRendaVariavel::CalcularResultNegAteMesAnteriorDezembro(const IdDeclaracao &id)
{
    // What November left, before December's own result is counted.
    return Calculo(id).AmbasOperacoes(&CalculoRendaVariavel::ResultNegAteMesAnterior, Dezembro);
}

double CadastroRendaVariavel::CalcularGanhosLiquidosRendaVariavel(const IdDeclaracao &id)
{
    // A negative sum of tax paid or of day-trade withholding counts as nothing; the tax withheld
    // under the law is subtracted as it is.
    double ganhos = CalcularTotalBaseCalculo(id) - std::max(0.0, CalcularTotalImpostoPagoRendaVariavel(id))
        - std::max(0.0, CalcularTotalIRFonteDayTradeMes(id)) - CalcularTotalImpostoRendaFonteLei(id);
    // A base of 100 with 150 of tax paid gives 0, not -50.
    return ganhos >= 0 ? ganhos : 0;
}

} // namespace zirk
