/*
 * Computes the rural result of a set as a chain of lines, each calling the earlier ones it needs.
 * Revenue and expenses give Resultado I, the earlier loss is subtracted, and the outcome is
 * weighed against the arbitration to give the taxable result. From that come the loss to carry
 * forward and the exempt part. `exterior` selects the source registry and the typed result all
 * along the chain, and nothing computed is stored here.
 */
#include "model/rural/CadastroResultadoAR.h"

#include "model/common/TClasseStr.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"

#include <cmath>

namespace zirk {

CadastroResultadoAR::CadastroResultadoAR(std::shared_ptr<IRepositorioResultadoAR> repositorio,
                                         std::shared_ptr<CadastroReceitasDespesasAR> receitasBrasil,
                                         std::shared_ptr<CadastroReceitasDespesasExteriorAR> receitasExterior)
    : m_repositorio(std::move(repositorio))
    , m_receitasBrasil(std::move(receitasBrasil))
    , m_receitasExterior(std::move(receitasExterior))
{
}

ResultadoAR *CadastroResultadoAR::Recuperar(const IdDeclaracao &id, bool exterior)
{
    // A result read without its set, or not read at all, still files its issues as the set it belongs
    // to.
    ResultadoAR *resultado = m_repositorio->Recuperar(id, exterior);
    // The repository has to return an object for either set, since the pointer is used without a
    // test.
    resultado->SetPais(AtividadeRural::Pais(exterior));
    return resultado;
}

double CadastroResultadoAR::CalcularReceitaTotal(const IdDeclaracao &id, bool exterior)
{
    return exterior ? m_receitasExterior->CalcularTotalReceitas(id)
                    : m_receitasBrasil->CalcularTotalReceitas(id);
}

double CadastroResultadoAR::CalcularDespesaTotal(const IdDeclaracao &id, bool exterior)
{
    return exterior ? m_receitasExterior->CalcularTotalDespesas(id)
                    : m_receitasBrasil->CalcularTotalDespesas(id);
}

double CadastroResultadoAR::CalcularResultadoIDolar(const IdDeclaracao &id, bool exterior)
{
    return exterior ? m_receitasExterior->CalcularTotalResultadoDolar(id) : 0;
}

double CadastroResultadoAR::CalcularResultadoI(const IdDeclaracao &id, bool exterior)
{
    // Abroad each country's revenue and expenses are in its own currency: only the dollar results add up.
    if (exterior)
        return TClasseStr::TruncarDuasCasas(CalcularResultadoIDolar(id, true) * ResultadoAR::CotacaoDolar);
    // A loss stays negative for the later lines: revenue 100 and expenses 150 give -50.
    return CalcularReceitaTotal(id, false) - CalcularDespesaTotal(id, false);
}

double CadastroResultadoAR::CalcularResultadoAposCompensacao(const IdDeclaracao &id, bool exterior)
{
    // The earlier loss is typed as a positive amount: a result of 1000 with 300 of earlier loss
    // leaves 700.
    const double prejuizoAnterior = Recuperar(id, exterior)->GetPrejuizoExercicioAnterior();
    return CalcularResultadoI(id, exterior) - prejuizoAnterior;
}

double CadastroResultadoAR::CalcularOpcaoArbitramento(const IdDeclaracao &id, bool exterior)
{
    // The set Exterior types its own; Brasil's is a share of its revenue.
    if (exterior)
        return Recuperar(id, true)->GetOpcaoArbitramento();
    return TClasseStr::TruncarDuasCasas(CalcularReceitaTotal(id, false)
                                        * ResultadoAR::PercentualArbitramento);
}

double CadastroResultadoAR::CalcularResultadoTributavel(const IdDeclaracao &id, bool exterior)
{
    // The arbitration replaces the result only when it is present and not higher.
    double aposCompensacao = CalcularResultadoAposCompensacao(id, exterior);
    double arbitramento = CalcularOpcaoArbitramento(id, exterior);
    // With 700 after compensation, an arbitration of 200 wins; with 100, the 100 stays. Without
    // the test against 0, an absent arbitration would turn every profit into 0.
    return aposCompensacao >= arbitramento && arbitramento != 0 ? arbitramento : aposCompensacao;
}

double CadastroResultadoAR::CalcularPrejuizoACompensar(const IdDeclaracao &id, bool exterior)
{
    // Only the complete model carries a loss to later years.
    double tributavel = CalcularResultadoTributavel(id, exterior);
    // The loss changes sign here: a taxable result of -50 is carried as 50.
    return tributavel < 0 && id.GetCompleta() ? std::fabs(tributavel) : 0;
}

double CadastroResultadoAR::CalcularResultadoNaoTributavel(const IdDeclaracao &id, bool exterior)
{
    const ResultadoAR &digitado = *Recuperar(id, exterior);
    double resultado = CalcularResultadoI(id, exterior)
        + digitado.GetReceitaRecebidaAnoAtualVendaEntregaFutura()
        - digitado.GetValorAdiantamentoAteAnoAnterior();
    double tributavel = CalcularResultadoTributavel(id, exterior);
    // A negative taxable result is left out, because subtracting it would raise the exempt part by
    // the amount of the loss.
    if (tributavel >= 0)
        resultado -= tributavel;
    return resultado < 0 ? 0 : resultado;
}

double CadastroResultadoAR::CalcularResultadoNaoTributavelTotal(const IdDeclaracao &id)
{
    // Each term is already floored at 0, so a shortfall in one set does not reduce the exempt part
    // of the other.
    return CalcularResultadoNaoTributavel(id, false) + CalcularResultadoNaoTributavel(id, true);
}

void CadastroResultadoAR::Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
{
    // Going through Recuperar sets `Pais` before the check, which decides the set the issues are
    // filed under.
    for (bool exterior : {false, true})
        Recuperar(id, exterior)->Validar(pendencias);
}

} // namespace zirk
