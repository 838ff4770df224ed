#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaListaAR.h"
#include "model/rural/FamiliaBensAR.h"

namespace zirk {

// The assets of the rural activity, of Brasil or of Exterior by the node shown: kind, description
// and value at the end of 2006; an asset abroad names its country.
class TfmBensAR : public FichaListaAR<BemAR>
{
public:
    static constexpr const char *CampoTipo = "Tipo do Bem";
    static constexpr const char *CampoValor = "Valor do Bem";
    static constexpr const char *CampoDiscriminacao = "Descricao do Bem";
    static constexpr const char *CampoPais = "Pais do Bem";

    explicit TfmBensAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    QLabel *lPais = new QLabel("País");
    TGridBox *gbPaises = NovosControles::Codigo("gbPaises", 3);
    TBevelLabel *bvPais = NovosControles::Valor("bvPais", Qt::AlignLeft);
    TGridBox *gbTipobemAR = NovosControles::Codigo("gbTipobemAR", 2);
    TBevelLabel *bvlTipobem = NovosControles::Valor("bvlTipobem", Qt::AlignLeft);
    TMemo *meDiscriminacao = NovosControles::Memo("meDiscriminacao", 512);
    TCurrencyEdit *ceValor = NovosControles::Moeda("ceValor", Mensagens());

protected:
    bool Intocado(const BemAR &bem) const override;
    void AjustarAoConjunto() override;
    bool DescartaAoCarregar() const override { return true; }
    void PreencherCaixas() override;
};

} // namespace zirk
