#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/Divida.h"

namespace zirk {

// The debts and real charges: kind, description and the balances at the end of 2005 and 2006,
// with their totals.
class TfmDividas : public FichaLista<Divida>
{
public:
    explicit TfmDividas(const ContextoFicha &contexto, QWidget *pai = nullptr);

    TGridBox *gbTipoDivida = NovosControles::Codigo("gbTipoDivida", 2);
    TBevelLabel *bvlTipoDivida = NovosControles::Valor("bvlTipoDivida", Qt::AlignLeft);
    TMemo *meDiscriminacao = NovosControles::Memo("meDiscriminacao", 250);
    TCurrencyEdit *ceValorAnoAnt = NovosControles::Moeda("ceValorAnoAnt", Mensagens());
    TCurrencyEdit *ceValorAnoBase = NovosControles::Moeda("ceValorAnoBase", Mensagens());
    TBevelLabel *bvlTotalanoant = NovosControles::Valor("bvlTotalanoant");
    TBevelLabel *bvlTotalanobase = NovosControles::Valor("bvlTotalanobase");

protected:
    void PreencherCaixas() override;
};

} // namespace zirk
