#pragma once

#include "gui/TFrameGenerico.h"
#include "gui/sheets/kit/QuadroResumo.h"
#include "gui/sheets/summaries/DadosBancarios.h"
#include "gui/sheets/summaries/TfrParcelamentoImposto.h"
#include "model/declaration/CalculosResumoCompleta.h"

namespace zirk {

// The tax computation of a complete declaration: the tax due and paid, the tax to refund or the
// balance to pay with its quotas, and the bank account of the refund or of the automatic debit. The
// quotas and the bank data belong to the declaration, which is written as they change and when the
// sheet is left. Reached by its object name "FMResumoCalculo".
class TfmResumoCalculo : public TFrameGenerico
{
    Q_OBJECT

public:
    explicit TfmResumoCalculo(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    QuadroResumo<CalculosResumoCompleta> *imposto;
    QuadroResumo<CalculosResumoCompleta> *restituir;
    QuadroResumo<CalculosResumoCompleta> *moeda;
    TfrParcelamentoImposto *parcelamento;
    DadosBancarios *bancos;

private:
    IdDeclaracao m_id;
    Declaracao *m_declaracao = nullptr;
};

} // namespace zirk
