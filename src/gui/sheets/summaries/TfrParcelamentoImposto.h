#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/controls/TBevelLabel.h"
#include "model/declaration/Declaracao.h"

#include <QSpinBox>
#include <QWidget>

#include <functional>

class QLabel;

namespace zirk {

// The quotas of the balance to pay: the balance, the number of quotas (1 up to the declaration's
// maximum, changed by the arrows or typed over the number shown) and the value of a quota. A change of the
// number is stored in the declaration at once and told to the hosting sheet, which keeps the automatic debit
// in step.
class TfrParcelamentoImposto : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *AvisoSelic
        = "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer "
          "acréscimo. Nas demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC "
          "calculados de 01/05/2007 até o mês anterior ao do pagamento e 1% no mês do pagamento.";
    static constexpr const char *AvisoMaximo
        = "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 8 (oito) quotas, desde "
          "que cada uma não seja inferior a R$ 50,00.";
    // The caption of the number: the most quotas the declaration's balance allows, the law's 8 while no
    // balance is shown.
    static constexpr const char *RotuloQuotas = "Número de quotas (até %1)";
    // Under the quotas when the balance no longer allows the number stored: %1 chosen, %2 used.
    static constexpr const char *AvisoReduzidas
        = "O número de quotas escolhido (%1) foi reduzido para %2, o máximo que o saldo de imposto a "
          "pagar permite.";

    // `sufixo` names the controls ("Completa", "Simples"); `contextoAjuda` of the SELIC box (0: no Help
    // button); `aoMudar` gets every number of quotas stored. The notices show through `mensagens`.
    TfrParcelamentoImposto(const char *sufixo, int contextoAjuda, std::function<void(int)> aoMudar,
                           TMsgErro mensagens, QWidget *pai = nullptr);

    // Shows the declaration's balance and quotas; a stored number above the maximum becomes the
    // maximum, and a line under the quotas says so until the user changes the number. The user's
    // first change after it tells how the later quotas bear interest.
    void Carregar(Declaracao &declaracao);

    // The caption of the balance: the sheet that shows the frame may name it in its own words.
    QLabel *lImpostoPagar;
    TBevelLabel *blImpostoPagar;
    QLabel *lNumeroQuotas;
    QSpinBox *eQuotas;
    TBevelLabel *blValorQuota;
    QLabel *lQuotasReduzidas;

private:
    void Mudou(int valor);
    // The number as stored once the person's change is judged; true when a box told about it.
    bool Guardar(int valor);
    void MostrarValorQuota();

    Declaracao *m_declaracao = nullptr;
    int m_contextoAjuda;
    std::function<void(int)> m_aoMudar;
    TMsgErro m_mensagens;
    // 0 while loading, 1 until the user's first change, 2 after it.
    int m_mudancas = 0;
    // The number last shown: Enter in the box tells its value again (Qt's spin box does so while it
    // follows the keys), which is no change of the person's.
    int m_mostrado = -1;
};

} // namespace zirk
