/*
 * Lays out incomes and deductions as rows of quadro, each tied to a function that reads one
 * CalculosResumoCompleta. The constructor only declares the rows and names CalcularResumoCompleta
 * as the calculation; loading is left to FichaResumo, and nothing here edits or saves.
 */
#include "gui/sheets/summaries/TfmResumoCompleta.h"

#include "gui/common/AjudaZirk.h"
#include "model/declaration/ControladorResumos.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 7002;

using R = CalculosResumoCompleta;

TfmResumoCompleta::TfmResumoCompleta(const ContextoFicha &contexto, QWidget *pai)
    : FichaResumo(contexto, Calcular(&ControladorResumos::CalcularResumoCompleta), {}, pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    quadro->Titulo("RENDIMENTOS TRIBUTÁVEIS");
    quadro->Valor("blResumoRendPessoaJuridicaTitular", "Recebidos de Pessoas Jurídicas pelo titular",
                  &R::GetRendPJTitular);
    quadro->Valor("blResumoRendPessoaJuridicaDependentes", "Recebidos de Pessoas Jurídicas pelos dependentes",
                  &R::GetRendPJDependentes);
    quadro->Valor("blResumoRendPessoaFisicaTitular", "Recebidos de Pessoas Físicas pelo titular",
                  &R::GetRendPFTitular);
    quadro->Valor("blResumoRendPessoaFisicaDependente", "Recebidos de Pessoas Físicas pelos dependentes",
                  &R::GetRendPFDependentes);
    // A lambda stands in for the getter because this row joins two of them: 1,000.00 for the
    // titular and 250.00 for the dependents show as 1,250.00. The rows for Pessoas Jurídicas and
    // Pessoas Físicas keep the two apart.
    quadro->Valor("blResumoRendExterior", "Recebidos do exterior",
                  [](const R &r) { return r.GetRendExteriorTitular() + r.GetRendExteriorDependentes(); });
    quadro->Valor("blResumoResultAtivRural", "Resultado tributável da atividade rural",
                  &R::GetResultadoAtividadeRural);
    // The total has its own getter and is not added up from the rows above, so a row added or
    // removed here leaves it unchanged.
    quadro->Valor("blResumoTotalRendimentos", "TOTAL", &R::GetTotalRendimentosTributaveis);
    quadro->Titulo("DEDUÇÕES");
    quadro->Valor("blResumoDeduPrevOficial", "Contribuição à previdência oficial", &R::GetPrevidenciaOficial);
    quadro->Valor("blResumoDeduPrevPrivada", "Contribuição à previdência privada e FAPI",
                  &R::GetPrevidenciaPrivada);
    quadro->Valor("blResumoDeduDependentes", "Dependentes", &R::GetDeducaoDependentes);
    quadro->Valor("blResumoDeduInstrucao", "Despesas com instrução", &R::GetDeducaoInstrucao);
    quadro->Valor("blResumoDeduMedicas", "Despesas médicas", &R::GetDeducaoDespesasMedicas);
    quadro->Valor("blResumoDeduPensao", "Pensão alimentícia judicial", &R::GetPensaoAlimenticia);
    quadro->Valor("blResumnoDeduLivroCaixa", "Livro Caixa", &R::GetLivroCaixa);
    // As with the incomes, this figure comes from the calculation, not from the deduction rows
    // shown.
    quadro->Valor("blREsumoTotalDeducoes", "TOTAL", &R::GetTotalDeducoes);
}

} // namespace zirk
