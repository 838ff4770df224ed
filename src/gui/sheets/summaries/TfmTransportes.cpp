/*
 * Lists the values brought from the demonstratives as rows of quadro, each reading a getter of
 * CalculosTransporte. The constructor gives FichaResumo the calculation CalcularTransporte and a
 * notice that the figures cannot be typed; the sheet adds no loading or saving of its own.
 */
#include "gui/sheets/summaries/TfmTransportes.h"

#include "gui/common/AjudaZirk.h"
#include "model/declaration/ControladorResumos.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 13501;

using T = CalculosTransporte;

TfmTransportes::TfmTransportes(const ContextoFicha &contexto, QWidget *pai)
    : FichaResumo(contexto, Calcular(&ControladorResumos::CalcularTransporte),
                  "Os dados desta ficha são apenas informativos e são provenientes dos Demonstrativos de "
                  "Atividade Rural, Ganhos de Capital e Renda Variável. \nNão podem ser digitados pelo "
                  "declarante.",
                  pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    quadro->Titulo("RENDIMENTO TRIBUTÁVEL");
    // The numbers 01 to 08 are part of the label texts and run on across the three titles, so a
    // row inserted in between means renumbering those after it by hand.
    quadro->Valor("blTribAtivRural", "01. Resultado tributável da atividade rural",
                  &T::GetResultadoTributavelAR);
    quadro->Titulo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS");
    quadro->Valor("blIsentoAtivRural", "02. Parcela isenta correspondente à atividade rural",
                  &T::GetIsentoAtividadeRural);
    quadro->Valor("blIsentoGanhosCap", "03. Parcela isenta proveniente de Ganhos de Capital",
                  &T::GetIsentoGanhosCapital);
    quadro->Valor("blIsentoTALV", "04. Parcela isenta proveniente de Ganhos de Capital Moeda Estrangeira",
                  &T::GetIsentoVariacaoCambial);
    // Taken from the calculation, not summed from rows 02 to 04. It carries no number, so the next
    // group goes on with 05.
    quadro->Valor("blIsentoSubTotal", "Subtotal", &T::GetSubtotalIsentos);
    quadro->Titulo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA");
    quadro->Valor("blExclGanhosCap", "05. Ganhos de Capital na alienação de bens e/ou direitos",
                  &T::GetExclusivoGanhosCapital);
    quadro->Valor("blExclTALV",
                  "06. Ganhos de Capital na alienação de bens, direitos e aplicações financeiras adquiridos "
                  "em moeda estrangeira",
                  &T::GetExclusivoBensVariacaoCambial);
    quadro->Valor("blExclTALVEspecie", "07. Ganhos de Capital na alienação de moeda estrangeira em espécie",
                  &T::GetExclusivoEspecieVariacaoCambial);
    quadro->Valor("blExclRendaVariavel", "08. Ganhos líquidos em renda variável",
                  &T::GetGanhosLiquidosRendaVariavel);
    // Shares its caption with the exempt subtotal; only the object name and the getter tell the
    // two apart. Rows 05 to 08 are not added up here either.
    quadro->Valor("blExclSubTotal", "Subtotal", &T::GetSubtotalExclusivos);
}

} // namespace zirk
