#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/mainwindow/AcompanhamentoPendencias.h"
#include "gui/mainwindow/ArvoreDaJanela.h"
#include "gui/mainwindow/NavegacaoFichas.h"
#include "gui/mainwindow/SessaoDeclaracao.h"
#include "gui/pending/FmPendenciaU.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace zirk {

// Every way of closing the open declaration, and its questions: "&Fechar...", whose balance far above the
// usual asks the user to confirm it, and whose complete declaration with incomes below its deductions is
// held back for a look at the payments, unless the pending-issue check already found errors there to
// correct; the commands that work on stored declarations, which close it first; "&Sair do Programa" and the
// window's closing. Each stores the sheet shown first, and once the store has refused a save of the
// declaration's, asks whether to close it all the same.
class FechamentoDeclaracao
{
public:
    static constexpr const char *PerguntaFecharPrimeiro
        = "Para %s, é necessário fechar a atual. Deseja fechar?";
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

    // `janela`: the window that holds the keys typed ahead of a command, and that "&Sair do Programa" closes.
    FechamentoDeclaracao(QWidget &janela, SessaoDeclaracao &sessao, NavegacaoFichas &navegacao,
                         const ArvoreDaJanela &arvore, AcompanhamentoPendencias &acompanhamento,
                         FmPendenciaU &pendencias, const TIni &configuracao, const TMsgErro &mensagens);
    FechamentoDeclaracao(const FechamentoDeclaracao &) = delete;
    FechamentoDeclaracao &operator=(const FechamentoDeclaracao &) = delete;

    // "&Fechar...": the declaration closes once its balance and deductions stand; otherwise the sheet to
    // look at is shown.
    void Fechar();
    // A command that works on stored declarations closes the open one first, when the user agrees:
    // returns whether the command goes on. From the closing on, `teclasAdiante` holds the keys typed on
    // for the first window the command opens.
    bool FecharPrimeiro(const std::string &acao, std::optional<TeclasAdiante> &teclasAdiante);
    // The sheet shown stores what it holds before the declaration closes, whatever closes it: once the
    // store has refused a save for the declaration's files alone (now, or earlier while it is open), the
    // person is asked whether to close it all the same; false when the person keeps it open, the keyboard
    // back in the field it was in. Inside a command that holds the keys typed ahead (`trabalho`), the
    // question is the box that ends a stretch of its work: the person who saw the refusal expects it, and
    // the answer typed at once is its own.
    bool GuardarParaFechar(TeclasAdiante *trabalho = nullptr);
    // "&Sair do Programa": the question comes as the command runs, as every command's does, before the keys
    // typed after it are read; the window is then closed as the window manager closes it.
    void SairDoPrograma();
    // The window is asked to close: whether it may, the declaration closed. Leaving the program asks none
    // of the close command's questions; the current sheet saves. A save the store refused asks first, and
    // the person may stay.
    bool AoFecharJanela();

    // Whether the balance (positive to pay, negative to refund) stands: asked only beyond the limits,
    // through the window's boxes.
    static bool ConfirmarSaldo(const TMsgErro &mensagens, double saldo);
    // Whether the incomes less the deductions, cut to cents, let the declaration close; otherwise
    // the warning is shown. resultadoPendencias is the result of the silent pending-issue check.
    static bool ConferirDeducoes(const TMsgErro &mensagens, double rendimentosMenosDeducoes,
                                 int resultadoPendencias);

private:
    // Whether the declaration closes after the store refused to save it (`recusa`, the store's words):
    // a question whose Enter keeps it open, through `pergunta`, then, closing, the copy of the screen
    // offered, which `guardarCopia` writes, giving its file. A copy that cannot be written is told and
    // keeps the declaration open.
    static bool PerguntarFecharSemGravar(const TMsgErro &pergunta, const TMsgErro &mensagens,
                                         const std::string &recusa,
                                         const std::function<std::string()> &guardarCopia);
    // Kept open, the declaration gives the keyboard back to `campo`, the field the person was in.
    bool FecharSemGravar(const std::string &recusa, QWidget *campo, TeclasAdiante *trabalho);
    // The sheet the close command holds the declaration back for, the pending issues followed again.
    void IrParaFichaDoFechamento(const std::string &titulo);

    QWidget &m_janela;
    SessaoDeclaracao &m_sessao;
    NavegacaoFichas &m_navegacao;
    const ArvoreDaJanela &m_arvore;
    AcompanhamentoPendencias &m_acompanhamento;
    FmPendenciaU &m_pendencias;
    const TIni &m_configuracao;
    const TMsgErro &m_mensagens;
    // "&Sair do Programa" has stored the sheet and asked its question: the window closes without asking
    // again.
    bool m_saidaAceita = false;
};

} // namespace zirk
