#pragma once

#include "model/common/Pendencia.h"

namespace zirk {

// The gross revenue and the costing and investment expenses of one month of the set Brasil, in reais.
class ReceitaDespesaAR
{
public:
    static constexpr const char *Ficha = "Receitas e Despesas - Brasil";

    int GetMes() const { return m_mes; }
    void SetMes(int valor) { m_mes = valor; }
    double GetReceitaBrutaMensal() const { return m_receitaBrutaMensal; }
    void SetReceitaBrutaMensal(double valor) { m_receitaBrutaMensal = valor; }
    double GetDespesaCusteioInvestimento() const { return m_despesaCusteioInvestimento; }
    void SetDespesaCusteioInvestimento(double valor) { m_despesaCusteioInvestimento = valor; }
    // Revenue or expenses above zero; a negative amount, which the check refuses, does not count.
    bool TemValores() const { return m_receitaBrutaMensal > 0 || m_despesaCusteioInvestimento > 0; }

    // 0 to 12: a row not yet placed in the year has month 0.
    void ValidarMes(int mes) const;
    void ValidarValor(double valor) const;

    void Validar(ListaPendencias &pendencias, int item) const;

private:
    int m_mes = 0;
    double m_receitaBrutaMensal = 0;
    double m_despesaCusteioInvestimento = 0;
};

} // namespace zirk
