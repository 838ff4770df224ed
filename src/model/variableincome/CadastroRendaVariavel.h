#pragma once

#include "model/kit/CadastroIndiceFixo.h"
#include "model/kit/NaDeclaracao.h"
#include "model/variableincome/CalculoRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/RendaVariavel.h"

namespace zirk {

// The registry of the variable-income sheet and its tax. It keeps nothing between calls: every
// value is computed afresh from the months the repository holds.
class CadastroRendaVariavel : public CadastroIndiceFixo<FamiliaRendaVariavel>
{
public:
    using CadastroIndiceFixo::CadastroIndiceFixo;

    // The market of a month's values: the common operations or the day trade.
    using Mercado = CalculoRendaVariavel::Operacao;

    // ---- one month (`mes` 1 to 12; any other month gives 0), of one market
    double CalcularResultadoMes(const IdDeclaracao &id, int mes, Mercado mercado);
    double CalcularResultNegAteMesAnterior(const IdDeclaracao &id, int mes, Mercado mercado);
    double CalcularBaseCalculoMes(const IdDeclaracao &id, int mes, Mercado mercado);
    double CalcularPrejuizoCompensarMes(const IdDeclaracao &id, int mes, Mercado mercado);
    double CalcularImpostoDevidoMes(const IdDeclaracao &id, int mes, Mercado mercado);

    // ---- one month, both markets
    double CalcularTotalImpostoDevidoMes(const IdDeclaracao &id, int mes);
    double CalcularIRFonteMesesAnterioresDayTrade(const IdDeclaracao &id, int mes);
    double CalcularIRFonteDayTradeACompensar(const IdDeclaracao &id, int mes);
    double CalcularImpostoAPagarMes(const IdDeclaracao &id, int mes);
    double ObterImpostoRendaFonteLeiMes(const IdDeclaracao &id, int mes);

    // ---- the year
    double CalcularTotalResultado(const IdDeclaracao &id);
    double CalcularTotalBaseCalculo(const IdDeclaracao &id);
    double CalcularTotalImpostoDevido(const IdDeclaracao &id);
    double CalcularTotalImpostoDevidoMeses(const IdDeclaracao &id) { return CalcularTotalImpostoDevido(id); }
    double CalcularTotalImpostoAPagar(const IdDeclaracao &id);
    double CalcularTotalImpostoPagoRendaVariavel(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavel::GetImpostoPago);
    }
    double CalcularTotalIRFonteDayTradeMes(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavel::GetIRFonteDayTradeMes);
    }
    double CalcularTotalImpostoRendaFonteLei(const IdDeclaracao &id)
    {
        return Somar(id, &RendaVariavel::GetImpostoRendaFonteLei);
    }

    // ---- December, what passes to the next year
    double CalcularIRFonteDayTradeACompensarDezembro(const IdDeclaracao &id);
    double CalcularIRFonteMesesAnterioresDezembro(const IdDeclaracao &id);
    double CalcularPrejuizoCompensarDezembro(const IdDeclaracao &id);
    double CalcularResultNegAteMesAnteriorDezembro(const IdDeclaracao &id);

    // The year's net gains that go to the exclusively taxed incomes; never below 0.
    double CalcularGanhosLiquidosRendaVariavel(const IdDeclaracao &id);

private:
    using Operacao = CalculoRendaVariavel::Operacao;
    static constexpr int Dezembro = 12;

    CalculoRendaVariavel Calculo(const IdDeclaracao &id) { return CalculoRendaVariavel(Recuperar(id)); }
};

// The months of variable income, after the incomes from legal entities.
template<>
struct NaDeclaracao<CadastroRendaVariavel>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, RendaVariavel::Ficha>
{
};

} // namespace zirk
