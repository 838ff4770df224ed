/*
 * Answers questions about a year of monthly incomes from individuals and from abroad: the total of
 * one column, whether anything was filled in, and which of the holder's rows have pending issues.
 */
#include "model/declaration/CadastroRendimentosPFExterior.h"

#include "model/kit/CadastroLista.h"

namespace zirk {

double CadastroRendimentosPFExterior::Somar(const IdDeclaracao &id, bool dependente,
                                            double (RendimentoPFExterior::*campo)() const)
{
    const ColecaoRendimentosPF *meses = Recuperar(id, dependente);
    double total = 0;
    // Looks months up by number, not position, so gaps shift nothing: months 1 and 3 with 100 and
    // 250 total 350.
    for (int mes = 1; mes <= FamiliaRendimentosPF::QuantidadeFixa; ++mes)
        if (const RendimentoPFExterior *linha = meses->BuscarPorMes(mes))
            total += (linha->*campo)();
    return total;
}

bool CadastroRendimentosPFExterior::TemValores(const IdDeclaracao &id, bool dependente)
{
    const ColecaoRendimentosPF *meses = Recuperar(id, dependente);
    // Stops at the first month with values; a missing month counts as empty.
    for (int mes = 1; mes <= FamiliaRendimentosPF::QuantidadeFixa; ++mes)
        if (const RendimentoPFExterior *linha = meses->BuscarPorMes(mes); linha && linha->TemValores())
            return true;
    return false;
}

void CadastroRendimentosPFExterior::Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
{
    ValidarCadaItem(*Recuperar(id, false), pendencias);
}

} // namespace zirk
