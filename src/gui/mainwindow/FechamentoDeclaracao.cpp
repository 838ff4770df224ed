/*
 * Closes the open declaration, whether by the close command, before another command, or on leaving
 * the program. Each way has GuardarParaFechar store the sheet shown and deal with a refused save,
 * and ends by setting the session's active declaration to none. Fechar alone adds the checks of
 * balance and deductions between these two steps. The static functions take their figures and
 * message boxes as arguments and hold the rules of each question, apart from the window's state.
 */
#include "gui/mainwindow/FechamentoDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "gui/mainwindow/ArvoreFichas.h"
#include "gui/pending/TfmPendencia.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QPointer>

#include <cmath>
#include <exception>
#include <utility>

namespace zirk {

FechamentoDeclaracao::FechamentoDeclaracao(QWidget &janela, SessaoDeclaracao &sessao,
                                           NavegacaoFichas &navegacao, const ArvoreDaJanela &arvore,
                                           AcompanhamentoPendencias &acompanhamento, FmPendenciaU &pendencias,
                                           const TIni &configuracao, const TMsgErro &mensagens)
    : m_janela(janela)
    , m_sessao(sessao)
    , m_navegacao(navegacao)
    , m_arvore(arvore)
    , m_acompanhamento(acompanhamento)
    , m_pendencias(pendencias)
    , m_configuracao(configuracao)
    , m_mensagens(mensagens)
{
}

void FechamentoDeclaracao::Fechar()
{
    // The sheet is stored before anything is calculated, so that the figures below are taken after
    // its last entries were handed over.
    if (!m_sessao.Declaracao() || !GuardarParaFechar())
        return;
    const IdDeclaracao id = *m_sessao.Declaracao();
    Declaracao *declaracao = m_sessao.Fachada()->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    const bool confirmado = ConfirmarSaldo(m_mensagens, declaracao->CalcularSaldoImposto());
    if (!confirmado)
        IrParaFichaDoFechamento(id.GetCompleta() ? ArvoreFichas::CalculoImposto : ArvoreFichas::Resumo);
    // Stays true for a declaration that is not complete, which has no check of deductions. For a
    // complete one the check runs even when the balance was not confirmed; if both fail, the
    // payments sheet is the last one asked for.
    bool conferido = true;
    if (id.GetCompleta()) {
        // Cutting to cents keeps a tiny remainder from counting as a shortfall: -0.004 becomes
        // zero and passes, while -12.50 brings the warning.
        const double diferenca = TClasseStr::TruncarDuasCasas(declaracao->CalcularRendimentosMenosDeducoes());
        conferido = ConferirDeducoes(m_mensagens, diferenca, m_pendencias.VerificarPendencias(id));
        if (!conferido)
            IrParaFichaDoFechamento(ArvoreFichas::Pagamentos);
    }
    if (confirmado && conferido)
        m_sessao.Ativar(std::nullopt);
}

void FechamentoDeclaracao::IrParaFichaDoFechamento(const std::string &titulo)
{
    // The tree may lack the node, or the node may have no sheet; the current sheet then stays, and
    // the focus is observed again all the same.
    QTreeWidgetItem *no = m_arvore.LocalizarFicha(titulo);
    if (no && m_arvore.FichaDoNo(no))
        m_navegacao.MostrarNo(no);
    m_acompanhamento.ObservarFoco(true);
}

// The keys a person types on after "&Sim" are for the window the command opens once the declaration has
// closed: they wait for it, past a box the closing comes to first (the taxpayer's questions unanswered),
// which takes only the keys typed once it has been read.
bool FechamentoDeclaracao::FecharPrimeiro(const std::string &acao,
                                          std::optional<TeclasAdiante> &teclasAdiante)
{
    // With nothing open the command goes on with teclasAdiante left as it came, so the caller
    // cannot count on it holding a value.
    if (!m_sessao.Aberta())
        return true;
    if (m_mensagens.Confirmar(PerguntaFecharPrimeiro, {acao}) != ResultadoModal::Sim)
        return false;
    teclasAdiante.emplace(m_janela, TeclasAdiante::DaJanela::Nenhuma);
    if (!GuardarParaFechar(&*teclasAdiante)) {
        // The command does not go on, so the holder of the keys is dropped at once instead of
        // waiting for a window that will not open.
        teclasAdiante.reset();
        return false;
    }
    m_sessao.Ativar(std::nullopt);
    teclasAdiante->SeguirParaAProximaJanela();
    return true;
}

bool FechamentoDeclaracao::GuardarParaFechar(TeclasAdiante *trabalho)
{
    TFrameGenerico *ficha = m_sessao.Aberta() ? m_navegacao.FichaAtual() : nullptr;
    // The field is noted before the save, which may show boxes and move the focus. The QPointer
    // turns null if the widget is destroyed meanwhile.
    const QPointer<QWidget> campo = ficha ? ficha->CampoComFoco() : nullptr;
    const std::string recusa = m_sessao.GuardarAoFechar();
    // An empty text means that the save was not refused, and no question is asked.
    return recusa.empty() || FecharSemGravar(recusa, campo, trabalho);
}

bool FechamentoDeclaracao::FecharSemGravar(const std::string &recusa, QWidget *campo, TeclasAdiante *trabalho)
{
    const IdDeclaracao id = *m_sessao.Declaracao();
    // Inside a command that holds keys, the first question goes through the boxes made by
    // trabalho; the offer of a copy and its result go through the ordinary ones.
    const TMsgErro pergunta = trabalho ? trabalho->CaixasDoFim(m_mensagens) : m_mensagens;
    if (!PerguntarFecharSemGravar(pergunta, m_mensagens, recusa, [this, &id] {
            return GravacaoCopia::GuardarDaMemoria(m_sessao.Fachada(), m_configuracao, m_mensagens, id);
        })) {
        if (TFrameGenerico *ficha = m_navegacao.FichaAtual())
            ficha->VoltarAoCampo(campo);
        return false;
    }
    // Closed without saving again what was refused.
    m_sessao.FecharSemOQueFoiRecusado();
    return true;
}

void FechamentoDeclaracao::SairDoPrograma()
{
    if (!GuardarParaFechar())
        return;
    // Set just before close(), so that AoFecharJanela knows the sheet was already stored. The
    // declaration is still active here and is let go there.
    m_saidaAceita = true;
    m_janela.close();
}

bool FechamentoDeclaracao::AoFecharJanela()
{
    // The flag is read and cleared in one step, so it serves a single closing. While it is set,
    // GuardarParaFechar is skipped and the question is not asked twice.
    const bool fechar = std::exchange(m_saidaAceita, false) || GuardarParaFechar();
    if (fechar)
        m_sessao.Ativar(std::nullopt);
    return fechar;
}

bool FechamentoDeclaracao::ConfirmarSaldo(const TMsgErro &mensagens, double saldo)
{
    if (saldo >= LimiteAPagar)
        return mensagens.Confirmar(PerguntaAPagar, {saldo}) == ResultadoModal::Sim;
    if (saldo <= LimiteARestituir)
        return mensagens.Confirmar(PerguntaARestituir, {std::fabs(saldo)}) == ResultadoModal::Sim;
    return true;
}

// The warning has just an Ok button, so the user cannot overrule it: the close command keeps the
// declaration open until the difference is no longer negative or the check reports errors.
bool FechamentoDeclaracao::ConferirDeducoes(const TMsgErro &mensagens, double rendimentosMenosDeducoes,
                                            int resultadoPendencias)
{
    if (resultadoPendencias == TfmPendencia::ComErros || rendimentosMenosDeducoes >= 0)
        return true;
    mensagens.MostrarMensagem(TMsgErro::FmtMsgErr(AvisoDeducoes), "Aviso", TipoMensagem::Informacao, BotaoOk);
    return false;
}

// True means that the declaration may close: the user agreed, and either declined the copy or had
// it written. The copy is made before returning, while the caller still has the declaration
// active. A failed copy gives false, so that what was typed is not lost.
bool FechamentoDeclaracao::PerguntarFecharSemGravar(const TMsgErro &pergunta, const TMsgErro &mensagens,
                                                    const std::string &recusa,
                                                    const std::function<std::string()> &guardarCopia)
{
    if (pergunta.MostrarMensagem(TMsgErro::FmtMsgErr(PerguntaFecharSemGravar, {recusa}), "",
                                 TipoMensagem::Confirmacao, BotaoSim | BotaoNao, true)
        != ResultadoModal::Sim)
        return false;
    if (mensagens.Confirmar(PerguntaGuardarCopia) != ResultadoModal::Sim)
        return true;
    std::string arquivo;
    try {
        arquivo = guardarCopia();
    } catch (const std::exception &falha) {
        mensagens.MostrarErro("%s", {std::string(falha.what())});
        return false;
    }
    mensagens.MostrarInformacao(CopiaGuardada, {arquivo});
    return true;
}

} // namespace zirk
