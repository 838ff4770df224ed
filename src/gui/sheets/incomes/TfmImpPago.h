#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/LigacaoCampos.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/declaration/DeclaracaoCompleta.h"

#include <QLabel>

namespace zirk {

// The tax paid of a complete declaration: the complementary tax, the tax paid abroad (told when it
// exceeds its legal limit) and the tax withheld under Lei nº 11.033, three values of the declaration.
class TfmImpPago : public TFrameGenerico
{
    Q_OBJECT

public:
    static constexpr const char *Ficha = "Imposto Pago";
    static constexpr const char *AvisoLei11033
        = "Este campo somente deve ser preenchido por contribuinte que realizou operações em renda variável "
          "e/ou alienou ações no mercado de balcão que está sujeito à apuração de ganho de capital, sofreu "
          "retenção de imposto na fonte e ainda não o compensou em sua totalidade. Caso tenha compensado "
          "parcialmente o imposto retido, deve informar neste campo apenas a diferença de imposto a "
          "compensar.";

    explicit TfmImpPago(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    TCurrencyEdit *ceImpComplemen = NovosControles::Moeda("ceImpComplemen", Mensagens());
    TCurrencyEdit *ceImpPagoExt = NovosControles::Moeda("ceImpPagoExt", Mensagens());
    TCurrencyEdit *ceImpRendaFonteLei = NovosControles::Moeda("ceImpRendaFonteLei", Mensagens());
    QLabel *lAjudaComplementar = new QLabel;

    QWidget *ControleDe(const std::string &rotulo) const { return m_campos.ControleDe(rotulo); }

private:
    void Dispor();
    // The tax paid abroad above its limit is told; the summary takes the limit.
    void ConferirLimiteExterior();

    DeclaracaoCompleta *m_declaracao = nullptr;
    LigacaoCampos<DeclaracaoCompleta> m_campos;
};

} // namespace zirk
