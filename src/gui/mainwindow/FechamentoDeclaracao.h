#pragma once

#include "base/messages/TMsgErro.h"

namespace zirk {

// The questions of the close command. A balance far above the usual asks the user to confirm it,
// and a complete declaration whose incomes fall below its deductions is held back for a look at the
// payments, unless the pending-issue check already found errors there to correct.
class FechamentoDeclaracao
{
public:
    static constexpr double LimiteAPagar = 200000.00;
    static constexpr double LimiteARestituir = -100000.00;
    static constexpr const char *PerguntaAPagar
        = "De acordo com os dados digitados, o imposto a pagar é %m. Confirma esta informação?";
    static constexpr const char *PerguntaARestituir
        = "De acordo com os dados digitados, o imposto a restituir é %m. Confirma esta informação?";
    static constexpr const char *AvisoDeducoes
        = "De acordo com os dados digitados, a soma dos rendimentos tributáveis, isentos e não-tributáveis e "
          "sujeitos à tributação exclusiva/definitiva é menor que o total das deduções. Verifique se houve "
          "erro de digitação.";

    FechamentoDeclaracao() = delete;

    // Whether the balance (positive to pay, negative to refund) stands: asked only beyond the limits,
    // through the window's boxes.
    static bool ConfirmarSaldo(const TMsgErro &mensagens, double saldo);
    // Whether the incomes less the deductions, cut to cents, let the declaration close; otherwise
    // the warning is shown. resultadoPendencias is the result of the silent pending-issue check.
    static bool ConferirDeducoes(const TMsgErro &mensagens, double rendimentosMenosDeducoes,
                                 int resultadoPendencias);
};

} // namespace zirk
