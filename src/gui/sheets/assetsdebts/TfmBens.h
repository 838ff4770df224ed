#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/Bem.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

namespace zirk {

// The assets and rights: kind, where the asset lies (in Brazil, or abroad with its country),
// description and the values at the end of 2005 and 2006, with their totals. Kinds "61" and "62"
// fix the location.
class TfmBens : public FichaLista<Bem>
{
public:
    explicit TfmBens(const ContextoFicha &contexto, QWidget *pai = nullptr);

    TGridBox *gbTipobem = NovosControles::Codigo("gbTipobem", 2);
    TBevelLabel *bvlTipobem = NovosControles::Valor("bvlTipobem", Qt::AlignLeft);
    QGroupBox *rbLocalizacao = new QGroupBox("Localização");
    QButtonGroup *grupoLocalizacao = new QButtonGroup(this);
    TGridBox *gbPaises = NovosControles::Codigo("gbPaises", 3);
    TBevelLabel *bvPais = NovosControles::Valor("bvPais", Qt::AlignLeft);
    TMemo *meDiscriminacao = NovosControles::Memo("meDiscriminacao", 512);
    TCurrencyEdit *ceValorAnoAnt = NovosControles::Moeda("ceValorAnoAnt", Mensagens());
    TCurrencyEdit *ceValorAnoBase = NovosControles::Moeda("ceValorAnoBase", Mensagens());
    QPushButton *bRepetir = new QPushButton("&Repetir");
    TBevelLabel *bvlTotalanoant = NovosControles::Valor("bvlTotalanoant");
    TBevelLabel *bvlTotalanobase = NovosControles::Valor("bvlTotalanobase");

    void bRepetirClick();

protected:
    void PreencherCaixas() override;
    void MostrarProprio(const Bem &bem) override;

private:
    CampoFicha<Bem> CampoPais();
    void MontarTela();
    void AplicarRegraLocalizacao(const std::string &codigo);
    void MostrarPais(const Bem &bem);
};

} // namespace zirk
