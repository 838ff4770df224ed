/*
 * Checks the amounts typed on the result sheet of one set, all under the amount rule of
 * AtividadeRural.
 */
#include "model/rural/ResultadoAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/rural/AtividadeRural.h"

namespace zirk {

void ResultadoAR::ValidarValor(double valor) const
{
    AtividadeRural::ValidarValor(valor);
}

void ResultadoAR::Validar(ListaPendencias &pendencias) const
{
    // The sheet's name depends on m_pais, so the set must be stored before Validar runs for the
    // issues to land on the right sheet.
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), 0);
    coletor.Verificar("Prejuízo de exercício anterior", [&] { ValidarValor(m_prejuizoExercicioAnterior); });
    coletor.Verificar("Valor dos adiantamentos recebidos em 2006 por conta de venda para entrega futura.",
                      [&] { ValidarValor(m_receitaRecebidaAnoAtualVendaEntregaFutura); });
    coletor.Verificar("Valor dos adiantamentos recebidos até 2005 referente a produtos entregues em 2006",
                      [&] { ValidarValor(m_valorAdiantamentoAteAnoAnterior); });
}

} // namespace zirk
