#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/sheets/summaries/TfrParcelamentoImposto.h"

#include <QDialog>
#include <QPushButton>

namespace zirk {

// "Quotas do Imposto a Pagar": before a declaration with a balance to pay is written, the user
// confirms the number of quotas on the quota sheet of the summaries. What is chosen there is stored
// when "&OK" closes the window, so that it reaches the delivery file; Escape puts back the number the
// window opened with and stores nothing. The number has the keyboard as the window opens, selected
// whole, so that the number typed at once replaces it.
class TfrImpostoPagar : public QDialog
{
    Q_OBJECT

    // First: the panel below keeps a reference to it.
    TMsgErro m_mensagens;

public:
    static constexpr const char *Caption = "Quotas do Imposto a Pagar";
    static constexpr const char *Texto = "Confirme o número de quotas para pagamento do imposto :";

    // The notices of the quotas show through `mensagens`.
    TfrImpostoPagar(IFachadaZirk &fachada, const IdDeclaracao &id, TMsgErro mensagens,
                    QWidget *pai = nullptr);

    // Shows the window modally and stores the quotas chosen; true when it closed with "&OK".
    static bool ConfirmarQuotas(IFachadaZirk &fachada, const IdDeclaracao &id, const TMsgErro &mensagens,
                                QWidget *pai);

    TfrParcelamentoImposto *parcelamento;
    QPushButton *bOK() const { return m_bOK; }

    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void Guardar();

    IFachadaZirk &m_fachada;
    Declaracao *m_declaracao;
    QPushButton *m_bOK;
    bool m_modificado = false;
    // The number shown as the window opened (the stored one, or the maximum the balance allows).
    int m_quotasAoAbrir = 0;
};

} // namespace zirk
