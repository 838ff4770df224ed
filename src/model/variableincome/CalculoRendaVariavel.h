#pragma once

#include "model/variableincome/FamiliaRendaVariavel.h"

#include <array>
#include <memory>
#include <optional>

namespace zirk {

// The month-by-month tax of the variable-income sheet, over one load of the twelve months. Each kind
// of operation forms a chain from January: what a month leaves to compensate is what the next month
// carries; the day-trade withholding is carried the same way. Amounts are cut to cents (never
// rounded) at the base, the loss to compensate and the tax due. A month outside 1 to 12 gives 0.
// Each chain is walked once, the first time a month of it is asked for: the months must not change
// while the computation is used (one is made for each question, or for one writing of the months).
class CalculoRendaVariavel
{
public:
    enum class Operacao { Comuns, DayTrade };

    static constexpr double AliquotaComuns = 0.15;
    static constexpr double AliquotaDayTrade = 0.20;

    explicit CalculoRendaVariavel(std::shared_ptr<IIteratorRendaVariavel> meses);

    // The sum of the month's market values of that kind.
    double Resultado(int mes, Operacao operacao) const;
    // January's stored value; later, what the month before left to compensate.
    double ResultNegAteMesAnterior(int mes, Operacao operacao) const;
    double BaseCalculo(int mes, Operacao operacao) const;
    double PrejuizoCompensar(int mes, Operacao operacao) const;
    double ImpostoDevido(int mes, Operacao operacao) const;
    double TotalImpostoDevido(int mes) const;
    // January's stored value; later, what the month before left to compensate.
    double IRFonteMesesAnteriores(int mes) const;
    double IRFonteACompensar(int mes) const;
    double ImpostoAPagar(int mes) const;
    double ImpostoRendaFonteLei(int mes) const;

    // A value of the month for both kinds of operation, common ones first.
    double AmbasOperacoes(double (CalculoRendaVariavel::*valor)(int, Operacao) const, int mes) const
    {
        return (this->*valor)(mes, Operacao::Comuns) + (this->*valor)(mes, Operacao::DayTrade);
    }

    // A monthly value added over the months 1 to 12, in that order.
    template<class ValorDoMes> double SomarMeses(ValorDoMes valor) const
    {
        double total = 0;
        for (int mes = 1; mes <= FamiliaRendaVariavel::QuantidadeFixa; ++mes)
            total += valor(mes);
        return total;
    }

private:
    static bool MesValido(int mes) { return mes >= 1 && mes <= FamiliaRendaVariavel::QuantidadeFixa; }
    // nullptr for a month that is not in the list.
    const RendaVariavel *Mes(int mes) const
    {
        return MesValido(mes) ? m_porMes[static_cast<size_t>(mes - 1)] : m_meses->BuscarPorMes(mes);
    }
    static const GanhosLiquidosPerdas &Valores(const RendaVariavel &mes, Operacao operacao);
    static double ResultNegJaneiro(const RendaVariavel &janeiro, Operacao operacao);
    // The month's values given what the month before left to compensate.
    double PrejuizoDoMes(int mes, Operacao operacao, double carregado) const;
    double BaseDoMes(int mes, Operacao operacao, double carregado) const;
    double ImpostoDoMes(int mes, Operacao operacao, double carregado) const;

    std::shared_ptr<IIteratorRendaVariavel> m_meses;
    // The list's months found once by their number: every chain walks them from January again, and
    // the list is searched from its start for each one.
    std::array<const RendaVariavel *, FamiliaRendaVariavel::QuantidadeFixa> m_porMes {};
    // What each month carries from the months before it: the losses of each kind of operation, and
    // the day-trade withholding; filled by the first question.
    using PorMes = std::array<double, FamiliaRendaVariavel::QuantidadeFixa>;
    mutable std::array<std::optional<PorMes>, 2> m_carregados;
    mutable std::optional<PorMes> m_irFonteCarregado;
    const PorMes &Carregados(Operacao operacao) const;
};

} // namespace zirk
