#pragma once

#include "base/messages/TMsgErro.h"

#include <functional>
#include <string>

namespace zirk {

// The questions of the close command. A balance far above the usual asks the user to confirm it,
// and a complete declaration whose incomes fall below its deductions is held back for a look at the
// payments, unless the pending-issue check already found errors there to correct. And the question
// every way of closing asks once the store has refused a save of the declaration's.
class FechamentoDeclaracao
{
public:
    // The declaration whose files are no longer this program's to write (another program changed them,
    // or holds it now) is closed only when the person says so: what was typed since the last save goes,
    // unless the person keeps it in a copy.
    static constexpr const char *PerguntaFecharSemGravar = "%s%lDeseja fechar a declaração assim mesmo?";
    static constexpr const char *PerguntaGuardarCopia
        = "Deseja guardar o que está na tela, com o que não foi gravado, numa cópia de segurança? Ela pode "
          "ser "
          "restaurada depois no menu Ferramentas, Cópia de Segurança, Restaurar.";
    static constexpr const char *CopiaGuardada
        = "O que estava na tela foi guardado na cópia de segurança %s. Para trazê-lo de volta, restaure essa "
          "cópia no menu Ferramentas, Cópia de Segurança, Restaurar. A restauração substitui a declaração "
          "gravada, e com ela o que o outro programa gravou nela: antes de restaurar, confira o que ele "
          "gravou.";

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
    // Whether the declaration closes after the store refused to save it (`recusa`, the store's words):
    // a question whose Enter keeps it open, through `pergunta`, then, closing, the copy of the screen
    // offered, which `guardarCopia` writes, giving its file. A copy that cannot be written is told and
    // keeps the declaration open.
    static bool FecharSemGravar(const TMsgErro &pergunta, const TMsgErro &mensagens,
                                const std::string &recusa, const std::function<std::string()> &guardarCopia);
};

} // namespace zirk
