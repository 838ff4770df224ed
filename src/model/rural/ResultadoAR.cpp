#include "model/rural/ResultadoAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/TClasseStr.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"

#include <cmath>

namespace zirk {

CadastroReceitasDespesasAR &ResultadoAR::ReceitasBrasil() const
{
    if (!m_receitasBrasil)
        throw Exception("Resultado da atividade rural sem o cadastro de receitas e despesas do Brasil.");
    return *m_receitasBrasil;
}

CadastroReceitasDespesasExteriorAR &ResultadoAR::ReceitasExterior() const
{
    if (!m_receitasExterior)
        throw Exception("Resultado da atividade rural sem o cadastro de receitas e despesas do exterior.");
    return *m_receitasExterior;
}

double ResultadoAR::CalcularReceitaTotal(const IdDeclaracao &id, bool exterior) const
{
    return exterior ? ReceitasExterior().CalcularTotalReceitas(id)
                    : ReceitasBrasil().CalcularTotalReceitas(id);
}

double ResultadoAR::CalcularDespesaTotal(const IdDeclaracao &id, bool exterior) const
{
    return exterior ? ReceitasExterior().CalcularTotalDespesas(id)
                    : ReceitasBrasil().CalcularTotalDespesas(id);
}

double ResultadoAR::CalcularResultadoIDolar(const IdDeclaracao &id) const
{
    if (m_pais != AtividadeRural::Exterior)
        return 0;
    return ReceitasExterior().CalcularTotalResultadoDolar(id);
}

double ResultadoAR::CalcularResultadoI(const IdDeclaracao &id, bool exterior) const
{
    // Abroad each country's revenue and expenses are in its own currency: only the dollar results add up.
    if (exterior)
        return TClasseStr::TruncarDuasCasas(CalcularResultadoIDolar(id) * CotacaoDolar);
    return CalcularReceitaTotal(id, false) - CalcularDespesaTotal(id, false);
}

double ResultadoAR::CalcularResultadoAposCompensacao(const IdDeclaracao &id, bool exterior) const
{
    return CalcularResultadoI(id, exterior) - m_prejuizoExercicioAnterior;
}

double ResultadoAR::CalcularOpcaoArbitramento(const IdDeclaracao &id, bool exterior) const
{
    if (exterior)
        return m_opcaoArbitramento;
    return TClasseStr::TruncarDuasCasas(CalcularReceitaTotal(id, false) * PercentualArbitramento);
}

double ResultadoAR::CalcularResultadoTributavel(const IdDeclaracao &id, bool exterior) const
{
    // The arbitration replaces the result only when it is present and not higher.
    double aposCompensacao = CalcularResultadoAposCompensacao(id, exterior);
    double arbitramento = CalcularOpcaoArbitramento(id, exterior);
    return aposCompensacao >= arbitramento && arbitramento != 0 ? arbitramento : aposCompensacao;
}

double ResultadoAR::CalcularPrejuizoACompensar(const IdDeclaracao &id, bool exterior) const
{
    // Only the complete model carries a loss to later years.
    double tributavel = CalcularResultadoTributavel(id, exterior);
    return tributavel < 0 && id.GetCompleta() ? std::fabs(tributavel) : 0;
}

double ResultadoAR::CalcularResultadoNaoTributavel(const IdDeclaracao &id, bool exterior) const
{
    double resultado = CalcularResultadoI(id, exterior) + m_receitaRecebidaAnoAtualVendaEntregaFutura
        - m_valorAdiantamentoAteAnoAnterior;
    double tributavel = CalcularResultadoTributavel(id, exterior);
    if (tributavel >= 0)
        resultado -= tributavel;
    return resultado < 0 ? 0 : resultado;
}

void ResultadoAR::ValidarValor(double valor) const
{
    AtividadeRural::ValidarValor(valor);
}

void ResultadoAR::Validar(ListaPendencias &pendencias) const
{
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), 0);
    coletor.Verificar("Prejuízo de exercício anterior", [&] { ValidarValor(m_prejuizoExercicioAnterior); });
    coletor.Verificar("Valor dos adiantamentos recebidos em 2006 por conta de venda para entrega futura.",
                      [&] { ValidarValor(m_receitaRecebidaAnoAtualVendaEntregaFutura); });
    coletor.Verificar("Valor dos adiantamentos recebidos até 2005 referente a produtos entregues em 2006",
                      [&] { ValidarValor(m_valorAdiantamentoAteAnoAnterior); });
}

} // namespace zirk
