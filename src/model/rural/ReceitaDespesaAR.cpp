/*
 * Checks one month's row: the month, then revenue and expenses, both under the amount rule that
 * AtividadeRural provides. The checks take their value as an argument, so a candidate can be
 * tested before it is stored.
 */
#include "model/rural/ReceitaDespesaAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/rural/AtividadeRural.h"

namespace zirk {

void ReceitaDespesaAR::ValidarMes(int mes) const
{
    if (mes < 0 || mes > 12)
        throw EErroZirk("Mês inválido");
}

void ReceitaDespesaAR::ValidarValor(double valor) const
{
    AtividadeRural::ValidarValor(valor);
}

void ReceitaDespesaAR::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar("Mês", [&] { ValidarMes(m_mes); });
    coletor.Verificar("Receitas", [&] { ValidarValor(m_receitaBrutaMensal); });
    coletor.Verificar("Despesas", [&] { ValidarValor(m_despesaCusteioInvestimento); });
}

} // namespace zirk
