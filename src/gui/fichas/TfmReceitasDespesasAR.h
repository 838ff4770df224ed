#pragma once

#include "gui/TFrameGenerico.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"

#include <QPushButton>

#include <memory>

namespace zirk {

class GradeFicha;
class TXStringGrid;

// The gross revenue and the costing and investment expenses of the rural activity in Brazil, month
// by month, with their totals. Every cell typed is stored in its month; the months are written when
// the sheet is left.
class TfmReceitasDespesasAR : public TFrameGenerico
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Receitas e Despesas - Brasil";
    static constexpr const char *MesInvalido = "Mês inválido. Dados podem estar corrompidos em ";

    explicit TfmReceitasDespesasAR(QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    TXStringGrid *sgARRecDesp;
    QPushButton *btnImportar;
    GradeFicha &Grade() const { return *m_grade; }

private:
    IdDeclaracao m_id;
    std::shared_ptr<IIteratorReceitasDespesasAR> m_meses;
    GradeFicha *m_grade;
};

} // namespace zirk
