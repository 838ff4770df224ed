#pragma once

#include "gui/sheets/kit/FichaGrade.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"

#include <QPushButton>

namespace zirk {

// The gross revenue and the costing and investment expenses of the rural activity in Brazil, month
// by month, with their totals. Every cell typed is stored in its month; the months are written when
// the sheet is left.
class TfmReceitasDespesasAR : public FichaGrade<IIteratorReceitasDespesasAR>
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Receitas e Despesas - Brasil";
    static constexpr const char *MesInvalido = "Mês inválido. Dados podem estar corrompidos em ";

    explicit TfmReceitasDespesasAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    TXStringGrid *sgARRecDesp = Tabela();
    QPushButton *btnImportar;

protected:
    void AntesDeLer(const IdDeclaracao &id) override;
};

} // namespace zirk
