/*
 * Presents assets, debts and other informative figures by tying rows of quadro to getters of
 * CalculosResumoCompleta. It names the same calculation as TfmResumoCompleta and shows other
 * values of its result, so a change in CalcularResumoCompleta can reach both sheets.
 */
#include "gui/sheets/summaries/TfmResumoOutras.h"

#include "gui/common/AjudaZirk.h"
#include "model/declaration/ControladorResumos.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 7005;

using R = CalculosResumoCompleta;

TfmResumoOutras::TfmResumoOutras(const ContextoFicha &contexto, QWidget *pai)
    : FichaResumo(contexto, Calcular(&ControladorResumos::CalcularResumoCompleta), {}, pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    quadro->Titulo("EVOLUÇÃO PATRIMONIAL");
    // The dates are fixed text, while the getters speak only of the previous and the current year.
    // Label and value are thus independent, and a change of year has to be made in these four
    // labels by hand.
    quadro->Valor("blResumoBensAnterior", "Bens e Direitos em 31/12/2005", &R::GetBensAnoAnterior);
    quadro->Valor("blResumoBensAtual", "Bens e Direitos em 31/12/2006", &R::GetBensAnoAtual);
    quadro->Valor("blResumoDividasAnterior", "Dívidas e Ônus Reais em 31/12/2005", &R::GetDividasAnoAnterior);
    quadro->Valor("blResumoDividasAtual", "Dívidas e Ônus Reais em 31/12/2006", &R::GetDividasAnoAtual);
    quadro->Valor("blResumoConjuge", "Informações do cônjuge", &R::GetResultadoConjuge);
    quadro->Titulo("DEMAIS INFORMAÇÕES");
    quadro->Valor("blResumoIsentos", "Rendimentos isentos e não-tributáveis", &R::GetTotalRendimentosIsentos);
    quadro->Valor("blResumoExclusiva", "Rendimentos sujeitos à tributação exclusiva/definitiva",
                  &R::GetTotalRendimentosExclusivos);
    quadro->Valor("blResumoImpostoGanhos", "Imposto pago sobre ganhos de capital",
                  &R::GetImpostoPagoGanhosCapital);
    quadro->Valor("blResumoImpostoMoeda", "Imposto pago moeda estrangeira - bens, dir. e aplic. fin. ",
                  &R::GetImpostoBensVariacaoCambial);
    // The line break inside the text splits this long label in two. Its getter,
    // GetTotalIRFonteLei11033, is not the GetImpostoRetidoFonteLei that TfmResumoCalculo shows
    // under the tax paid, so the two rows must not be swapped.
    quadro->Valor(
        "blResumoImpostoRendaRetidoConformeDados",
        "Total do imposto retido na fonte  (Lei nº 11.033, de 2004), \nconforme dados informados pelo "
        "contribuinte",
        &R::GetTotalIRFonteLei11033);
    quadro->Valor("blResumoImpostoRendaVariavel", "Imposto pago sobre renda variável",
                  &R::GetImpostoPagoRendaVariavel);
    quadro->Valor("blResumoDoacoesCampanha", "Doações a Part. Políticos, Comitês Financ. e Candidatos",
                  &R::GetDoacoesEleitorais);
}

} // namespace zirk
