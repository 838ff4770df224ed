#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaListaAR.h"
#include "model/rural/FamiliaDividasAR.h"

namespace zirk {

// The debts tied to the rural activity, of Brasil or of Exterior by the node shown: creditor and
// nature, contracted up to 2005 and in 2006, and paid in 2006.
class TfmDividasAR : public FichaListaAR<DividaAR>
{
public:
    static constexpr const char *CampoDiscriminacao = "Descricao da Dívida";
    static constexpr const char *CampoContraidaAnterior = "Contraídas até 2005 R$:";
    static constexpr const char *CampoContraidaAtual = "Contraídas em 2006 R$:";
    static constexpr const char *CampoPaga = "Efetivamente Pagas em  2006 R$:";

    explicit TfmDividasAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    TMemo *meDiscriminacao = NovosControles::Memo("meDiscriminacao", 250);
    TCurrencyEdit *ceContraidasAnoAnt = NovosControles::Moeda("ceContraidasAnoAnt", Mensagens());
    TCurrencyEdit *ceContraidasAnoBase = NovosControles::Moeda("ceContraidasAnoBase", Mensagens());
    TCurrencyEdit *CEPagasAnoBase = NovosControles::Moeda("CEPagasAnoBase", Mensagens());

protected:
    bool Intocado(const DividaAR &divida) const override;
};

} // namespace zirk
