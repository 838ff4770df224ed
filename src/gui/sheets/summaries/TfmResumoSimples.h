#pragma once

#include "gui/TFrameGenerico.h"
#include "gui/sheets/kit/QuadroResumo.h"
#include "gui/sheets/summaries/DadosBancarios.h"
#include "gui/sheets/summaries/TfrParcelamentoImposto.h"
#include "model/declaration/CalculosResumoSimples.h"

namespace zirk {

// The summary of a simplified declaration on one sheet: incomes and the simplified discount, the tax
// computation, the balance with its quotas, the bank account and the other information. The quotas
// and the bank data belong to the declaration, written when the sheet is left.
class TfmResumoSimples : public TFrameGenerico
{
    Q_OBJECT

public:
    explicit TfmResumoSimples(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    QuadroResumo<CalculosResumoSimples> *calculo;
    QuadroResumo<CalculosResumoSimples> *outras;
    TfrParcelamentoImposto *parcelamento;
    DadosBancarios *bancos;

private:
    IdDeclaracao m_id;
    Declaracao *m_declaracao = nullptr;
};

} // namespace zirk
