#pragma once

#include "model/common/Pendencia.h"
#include "model/variableincome/GanhosLiquidosPerdas.h"

namespace zirk {

// One month of the sheet "Renda Variável": the market values of its common and day-trade
// operations, the tax withheld and paid in the month, and the values carried from before January.
// The month always holds its two sets of market values, so no computation meets a missing one.
class RendaVariavel
{
public:
    static constexpr const char *Ficha = "Renda Variável";
    static constexpr const char *OperacoesComuns = "Operações Comuns";
    static constexpr const char *OperacoesDayTrade = "Operações Day-Trade";

    explicit RendaVariavel(int mes)
        : m_mes(mes)
    {
    }

    int GetMes() const { return m_mes; }

    const GanhosLiquidosPerdas &GetGCComuns() const { return m_gcComuns; }
    GanhosLiquidosPerdas &GetGCComuns() { return m_gcComuns; }
    void SetGCComuns(const GanhosLiquidosPerdas &valor) { m_gcComuns = valor; }
    const GanhosLiquidosPerdas &GetGCDayTrade() const { return m_gcDayTrade; }
    GanhosLiquidosPerdas &GetGCDayTrade() { return m_gcDayTrade; }
    void SetGCDayTrade(const GanhosLiquidosPerdas &valor) { m_gcDayTrade = valor; }

    double GetIRFonteDayTradeMes() const { return m_irFonteDayTradeMes; }
    void SetIRFonteDayTradeMes(double valor) { m_irFonteDayTradeMes = valor; }
    // Only January's value is used: the later months carry what the months before them left.
    double GetIRFonteDayTradeAnteriorJaneiro() const { return m_irFonteDayTradeAnteriorJaneiro; }
    void SetIRFonteDayTradeAnteriorJaneiro(double valor) { m_irFonteDayTradeAnteriorJaneiro = valor; }
    double GetImpostoPago() const { return m_impostoPago; }
    void SetImpostoPago(double valor) { m_impostoPago = valor; }
    // Tax withheld under Lei nº 11.033/2004; the declaration adds the twelve months.
    double GetImpostoRendaFonteLei() const { return m_impostoRendaFonteLei; }
    void SetImpostoRendaFonteLei(double valor) { m_impostoRendaFonteLei = valor; }
    // Only January's values are used; the later months' carried results are computed.
    double GetResultNegAteMesAnteriorOpComuns() const { return m_resultNegAteMesAnteriorOpComuns; }
    void SetResultNegAteMesAnteriorOpComuns(double valor) { m_resultNegAteMesAnteriorOpComuns = valor; }
    double GetResultNegAteMesAnteriorOpDayTrade() const { return m_resultNegAteMesAnteriorOpDayTrade; }
    void SetResultNegAteMesAnteriorOpDayTrade(double valor) { m_resultNegAteMesAnteriorOpDayTrade = valor; }

    static void ValidarValor(double valor) { GanhosLiquidosPerdas::ValidarValor(valor); }
    // Appends the month's pending issues, as row `item` of the sheet.
    void Validar(ListaPendencias &pendencias, int item) const;

    // The month holds something the sheet shows; the tax withheld under the law and the withholding
    // carried into January do not count.
    bool TemValores() const;

private:
    int m_mes;
    GanhosLiquidosPerdas m_gcComuns;
    GanhosLiquidosPerdas m_gcDayTrade;
    double m_irFonteDayTradeMes = 0;
    double m_irFonteDayTradeAnteriorJaneiro = 0;
    double m_impostoPago = 0;
    double m_impostoRendaFonteLei = 0;
    double m_resultNegAteMesAnteriorOpComuns = 0;
    double m_resultNegAteMesAnteriorOpDayTrade = 0;
};

} // namespace zirk
