#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/RendImpostoPago.h"

#include <QToolButton>

namespace zirk {

// The holder's other incomes and tax paid in the simplified model: seven values of the record, each
// line itemisable, every change written to the store when its field is left. The dependants' sheet is
// the same over the dependants' values.
class TfmRendImpPago : public FichaRegistro<RendImpostoPago>
{
    Q_OBJECT

public:
    static constexpr const char *CampoLei11033 = "Imposto de renda na fonte (Lei nº 11.033/2004)";
    static constexpr const char *PerguntaCarneLeao
        = "Carnê-leão informado é igual ao valor do imposto retido na fonte.%lVocê confirma?";

    explicit TfmRendImpPago(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    TCurrencyEdit *ceTotRendTribPFImpPago = NovosControles::Moeda("ceTotRendTribPFImpPago", Mensagens());
    TCurrencyEdit *ceCarneLeaoPFImpPago = NovosControles::Moeda("ceCarneLeaoPFImpPago", Mensagens());
    TCurrencyEdit *ceLucros = NovosControles::Moeda("ceLucros", Mensagens());
    QToolButton *btLucros = NovosControles::Quadro("btLucros");
    TCurrencyEdit *ceIsento;
    TCurrencyEdit *ce13;
    TCurrencyEdit *ceExclusivo;
    TCurrencyEdit *ceImpRedFonte = NovosControles::Moeda("ceImpRedFonte", Mensagens());

protected:
    TfmRendImpPago(const ContextoFicha &contexto, bool dependentes, QWidget *pai);

private:
    // What differs between the holder's sheet and the dependants': the record's values, the lists
    // and the controls' names.
    struct Linhas;
    static const Linhas &LinhasDe(bool dependentes);

    void Ligar();
    void Dispor();
    CampoFicha<RendImpostoPago> CarneLeao();
    void TransportarLucros();

    bool m_dependentes;
    // The itemising buttons of lines 01, 02, 03.2, 04, 05 and 06.
    std::vector<QToolButton *> m_botoes;
};

} // namespace zirk
