#include "model/variableincome/CalculoRendaVariavel.h"

#include "model/common/TClasseStr.h"

#include <cmath>

namespace zirk {

namespace {

double Positivo(double valor)
{
    return valor > 0 ? valor : 0;
}

} // namespace

CalculoRendaVariavel::CalculoRendaVariavel(std::shared_ptr<IIteratorRendaVariavel> meses)
    : m_meses(std::move(meses))
{
    // The first row of each month, as the list's own search answers.
    for (int i = 0; i < m_meses->Quantidade(); ++i) {
        const RendaVariavel *mes = m_meses->GetItem(i);
        if (MesValido(mes->GetMes()) && !m_porMes[static_cast<size_t>(mes->GetMes() - 1)])
            m_porMes[static_cast<size_t>(mes->GetMes() - 1)] = mes;
    }
}

const GanhosLiquidosPerdas &CalculoRendaVariavel::Valores(const RendaVariavel &mes, Operacao operacao)
{
    return operacao == Operacao::Comuns ? mes.GetGCComuns() : mes.GetGCDayTrade();
}

double CalculoRendaVariavel::ResultNegJaneiro(const RendaVariavel &janeiro, Operacao operacao)
{
    return operacao == Operacao::Comuns ? janeiro.GetResultNegAteMesAnteriorOpComuns()
                                        : janeiro.GetResultNegAteMesAnteriorOpDayTrade();
}

double CalculoRendaVariavel::Resultado(int mes, Operacao operacao) const
{
    // A month that is not in the list has no operations (never a missing record read).
    const RendaVariavel *registro = Mes(mes);
    return registro ? Valores(*registro, operacao).CalcularTotal() : 0;
}

// The chains are walked forward from January: each month's value is what the month before left,
// and every month is reached in one pass rather than by asking the month before again.
const CalculoRendaVariavel::PorMes &CalculoRendaVariavel::Carregados(Operacao operacao) const
{
    std::optional<PorMes> &carregados = m_carregados[operacao == Operacao::Comuns ? 0 : 1];
    if (!carregados) {
        PorMes valores {};
        const RendaVariavel *janeiro = Mes(1);
        valores[0] = janeiro ? ResultNegJaneiro(*janeiro, operacao) : 0;
        for (int anterior = 1; anterior < FamiliaRendaVariavel::QuantidadeFixa; ++anterior)
            valores[static_cast<size_t>(anterior)]
                = PrejuizoDoMes(anterior, operacao, valores[static_cast<size_t>(anterior - 1)]);
        carregados = valores;
    }
    return *carregados;
}

double CalculoRendaVariavel::ResultNegAteMesAnterior(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    return Carregados(operacao)[static_cast<size_t>(mes - 1)];
}

double CalculoRendaVariavel::PrejuizoDoMes(int mes, Operacao operacao, double carregado) const
{
    // Here the carried value keeps its sign: a carried value typed as negative is not carried on.
    return Positivo(TClasseStr::TruncarDuasCasas(carregado - Resultado(mes, operacao)));
}

double CalculoRendaVariavel::BaseDoMes(int mes, Operacao operacao, double carregado) const
{
    // The carried loss reduces the base by its size, whatever sign it was typed with.
    return Positivo(TClasseStr::TruncarDuasCasas(Resultado(mes, operacao) - std::fabs(carregado)));
}

double CalculoRendaVariavel::ImpostoDoMes(int mes, Operacao operacao, double carregado) const
{
    const double aliquota = operacao == Operacao::Comuns ? AliquotaComuns : AliquotaDayTrade;
    return TClasseStr::TruncarDuasCasas(BaseDoMes(mes, operacao, carregado) * aliquota);
}

double CalculoRendaVariavel::BaseCalculo(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    return BaseDoMes(mes, operacao, ResultNegAteMesAnterior(mes, operacao));
}

double CalculoRendaVariavel::PrejuizoCompensar(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    return PrejuizoDoMes(mes, operacao, ResultNegAteMesAnterior(mes, operacao));
}

double CalculoRendaVariavel::ImpostoDevido(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    return ImpostoDoMes(mes, operacao, ResultNegAteMesAnterior(mes, operacao));
}

double CalculoRendaVariavel::TotalImpostoDevido(int mes) const
{
    return AmbasOperacoes(&CalculoRendaVariavel::ImpostoDevido, mes);
}

double CalculoRendaVariavel::IRFonteMesesAnteriores(int mes) const
{
    if (!MesValido(mes))
        return 0;
    if (!m_irFonteCarregado) {
        PorMes valores {};
        const RendaVariavel *janeiro = Mes(1);
        valores[0] = janeiro ? janeiro->GetIRFonteDayTradeAnteriorJaneiro() : 0;
        // The tax due of each month before, from the losses carried alongside.
        const PorMes &comuns = Carregados(Operacao::Comuns);
        const PorMes &dayTrade = Carregados(Operacao::DayTrade);
        for (int anterior = 1; anterior < FamiliaRendaVariavel::QuantidadeFixa; ++anterior) {
            const auto antes = static_cast<size_t>(anterior - 1);
            const RendaVariavel *registro = Mes(anterior);
            const double devido = ImpostoDoMes(anterior, Operacao::Comuns, comuns[antes])
                + ImpostoDoMes(anterior, Operacao::DayTrade, dayTrade[antes]);
            valores[antes + 1]
                = registro ? Positivo(valores[antes] + registro->GetIRFonteDayTradeMes() - devido) : 0;
        }
        m_irFonteCarregado = valores;
    }
    return (*m_irFonteCarregado)[static_cast<size_t>(mes - 1)];
}

double CalculoRendaVariavel::IRFonteACompensar(int mes) const
{
    const RendaVariavel *registro = MesValido(mes) ? Mes(mes) : nullptr;
    if (!registro)
        return 0;
    return Positivo(IRFonteMesesAnteriores(mes) + registro->GetIRFonteDayTradeMes()
                    - TotalImpostoDevido(mes));
}

double CalculoRendaVariavel::ImpostoAPagar(int mes) const
{
    const RendaVariavel *registro = MesValido(mes) ? Mes(mes) : nullptr;
    if (!registro)
        return 0;
    // The tax paid is not subtracted: the sheet shows it beside the tax to pay.
    double retido = IRFonteMesesAnteriores(mes) + registro->GetIRFonteDayTradeMes()
        + registro->GetImpostoRendaFonteLei();
    return Positivo(TotalImpostoDevido(mes) - retido);
}

double CalculoRendaVariavel::ImpostoRendaFonteLei(int mes) const
{
    const RendaVariavel *registro = Mes(mes);
    return registro ? registro->GetImpostoRendaFonteLei() : 0;
}

} // namespace zirk
