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

double CalculoRendaVariavel::ResultNegAteMesAnterior(int mes, Operacao operacao) const
{
    if (mes == 1) {
        const RendaVariavel *janeiro = Mes(1);
        return janeiro ? ResultNegJaneiro(*janeiro, operacao) : 0;
    }
    return MesValido(mes) ? PrejuizoCompensar(mes - 1, operacao) : 0;
}

double CalculoRendaVariavel::BaseCalculo(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    // The carried loss reduces the base by its size, whatever sign it was typed with.
    return Positivo(TClasseStr::TruncarDuasCasas(Resultado(mes, operacao)
                                                 - std::fabs(ResultNegAteMesAnterior(mes, operacao))));
}

double CalculoRendaVariavel::PrejuizoCompensar(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    // Here the carried value keeps its sign: a carried value typed as negative is not carried on.
    return Positivo(
        TClasseStr::TruncarDuasCasas(ResultNegAteMesAnterior(mes, operacao) - Resultado(mes, operacao)));
}

double CalculoRendaVariavel::ImpostoDevido(int mes, Operacao operacao) const
{
    if (!MesValido(mes))
        return 0;
    double aliquota = operacao == Operacao::Comuns ? AliquotaComuns : AliquotaDayTrade;
    return TClasseStr::TruncarDuasCasas(BaseCalculo(mes, operacao) * aliquota);
}

double CalculoRendaVariavel::TotalImpostoDevido(int mes) const
{
    return AmbasOperacoes(&CalculoRendaVariavel::ImpostoDevido, mes);
}

double CalculoRendaVariavel::IRFonteMesesAnteriores(int mes) const
{
    if (mes == 1) {
        const RendaVariavel *janeiro = Mes(1);
        return janeiro ? janeiro->GetIRFonteDayTradeAnteriorJaneiro() : 0;
    }
    return MesValido(mes) ? IRFonteACompensar(mes - 1) : 0;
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
