#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/ComandosPrincipal.h"
#include "gui/mainwindow/NavegacaoFichas.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "gui/pending/FmPendenciaU.h"
#include "model/common/ERepositorio.h"
#include "model/common/IdDeclaracao.h"

#include <QMainWindow>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zirk {

// The main window's declaration session: at most one declaration open, its opening and closing, the
// saves the store refused for its files while it is open, and what follows from it on the window (the
// panels, menus, caption and the commands enabled). The window follows the focus for the pending issues
// only while a declaration is open.
class SessaoDeclaracao
{
public:
    static constexpr const char *PerguntaFecharPrimeiro
        = "Para %s, é necessário fechar a atual. Deseja fechar?";

    // What the session asks of the window it serves.
    struct DaJanela
    {
        // The commands that need a declaration open, and those that need one stored.
        std::function<void(bool aberta)> habilitarComAberta;
        std::function<void(bool haDeclaracoes)> habilitarComDeclaracoes;
        // The tree of the model opened, its sheets heard from by the window.
        std::function<void(bool completa)> montarArvore;
        // The focus moved to another control while a declaration is open.
        std::function<void(QWidget *controle)> controleAtivoAlterado;
    };

    // The parts of the window the session changes as the declaration opens and closes.
    struct Partes
    {
        QMainWindow &janela;
        NavegacaoFichas &navegacao;
        RegioesPrincipal &regioes;
        BarrasPrincipal &barras;
        ComandosPrincipal &comandos;
        FmPendenciaU &pendencias;
        const TIni &configuracao;
        const TMsgErro &mensagens;
    };

    SessaoDeclaracao(Partes partes, DaJanela daJanela);
    SessaoDeclaracao(const SessaoDeclaracao &) = delete;
    SessaoDeclaracao &operator=(const SessaoDeclaracao &) = delete;

    // The store the declarations open from; none while it could not start.
    void UsarFachada(std::shared_ptr<IFachadaZirk> fachada) { m_fachada = std::move(fachada); }
    const std::shared_ptr<IFachadaZirk> &Fachada() const { return m_fachada; }

    const std::optional<IdDeclaracao> &Declaracao() const { return m_declaracao; }
    bool Aberta() const { return m_declaracao.has_value(); }
    // The declaration open when the running command was asked for.
    const std::optional<IdDeclaracao> &DoComando() const { return m_declaracaoDoComando; }
    void ComecarComando() { m_declaracaoDoComando = m_declaracao; }

    // Opening another declaration always passes through the state without one.
    void Ativar(const std::optional<IdDeclaracao> &id);
    // Panels, menus, buttons and caption for a declaration open or none.
    void AtualizarTela();
    // The commands that need at least one stored declaration; all of them while there is no store (it
    // could not start), each trying it again when asked.
    void HabilitarComandos();
    // A command that works on stored declarations closes the open one first, when the user agrees:
    // returns whether the command goes on. From the closing on, `teclasAdiante` holds the keys typed on
    // for the first window the command opens.
    bool FecharPrimeiro(const std::string &acao, std::optional<TeclasAdiante> &teclasAdiante);

    // The sheet shown stores what it holds and stays shown; the key of the open declaration follows
    // what it stored (the taxpayer's name).
    void GuardarFichaAtual();
    // Runs a sheet's storing as one save of the declaration's files, which may write several of them
    // (GravacaoDeclaracao): the store proves once, before the first, that they are still this program's.
    void ComoUmaGravacao(const std::function<void()> &guardar);
    // The identification sheet stores the name in the declaration's own key when it is left: the
    // session's copy of the key, and the title that shows it, take the stored name then.
    void SeguirNomeGuardado();
    // The same before the declaration closes, whatever closes it: once the store has refused a save for
    // the declaration's files alone (now, or earlier while it is open), the person is asked whether to
    // close it all the same (FechamentoDeclaracao::FecharSemGravar); false when the person keeps it open,
    // the keyboard back in the field it was in. Inside a command that holds the keys typed ahead
    // (`trabalho`), the question is the box that ends a stretch of its work: the person who saw the refusal
    // expects it, and the answer typed at once is its own.
    bool GuardarParaFechar(TeclasAdiante *trabalho = nullptr);

    // A failure of the store reaching the event loop: a save refused for the files alone is told once and
    // leaves the declaration open; a save made whose list of declarations could not follow it is told as a
    // notice and leaves it open; any other closes it.
    void AoFalharRepositorio(const ERepositorio &falha);
    // A key or a click in the window is the person acting again after a refused save: the same refusal
    // is told again.
    void EsquecerRecusaAvisada() { m_gravacaoRecusada.clear(); }

    void ObservarFoco(bool observar);
    bool ObservandoFoco() const { return static_cast<bool>(m_observacaoFoco); }
    // From the start of the window's destruction: nothing watches the focus for it any more.
    void Encerrar();

    // The changes of focus made by the window itself while the object lives are not watched; the
    // watching comes back afterwards, however the work ends, if a declaration is open then.
    class FocoSemObservacao
    {
    public:
        explicit FocoSemObservacao(SessaoDeclaracao &sessao);
        ~FocoSemObservacao();
        FocoSemObservacao(const FocoSemObservacao &) = delete;
        FocoSemObservacao &operator=(const FocoSemObservacao &) = delete;

    private:
        SessaoDeclaracao &m_sessao;
    };

    // While the object lives the declaration is closed only to be opened again (a conversion, an
    // import): the title keeps naming it, since the questions asked meanwhile are about it.
    class Reabertura
    {
    public:
        Reabertura(SessaoDeclaracao &sessao, const IdDeclaracao &id);
        ~Reabertura();
        Reabertura(const Reabertura &) = delete;
        Reabertura &operator=(const Reabertura &) = delete;

    private:
        SessaoDeclaracao &m_sessao;
    };

private:
    void Abrir(const IdDeclaracao &id);
    void Fechar();
    void FecharAposErroDoRepositorio();
    // The sheet shown is left as the declaration closes; a refusal of the store the person chose to
    // close without is let go.
    void DeixarFichaAoFechar();
    // A save made whose failure tells of something beside the declaration's files (the list of
    // declarations that could not follow them, ERepositorio::Efeito::Gravada) is told as a notice: nothing
    // waits in memory alone. False, nothing told, for any other failure.
    bool AvisarGravada(const ERepositorio &falha) const;
    // The question of a save the store refused (`m_recusaNaDeclaracao`), and the copy it offers.
    bool FecharSemGravar(QWidget *campo, TeclasAdiante *trabalho);
    // "ZIRK 2007 - ", the CPF and the name of the declaration.
    void MostrarNoTitulo(const IdDeclaracao &id);

    Partes m_partes;
    DaJanela m_daJanela;
    std::shared_ptr<IFachadaZirk> m_fachada;
    std::optional<IdDeclaracao> m_declaracao;
    std::optional<IdDeclaracao> m_declaracaoDoComando;
    // The declaration closed to be opened again (Reabertura).
    std::optional<IdDeclaracao> m_reaberta;
    // A save refused for the declaration's files alone that the person has been told of, until the
    // person types or clicks in the window again: the same refusal that the same action meets again
    // (a field left, then its sheet) is not told twice.
    std::string m_gravacaoRecusada;
    // The last save the store refused for the declaration's files alone while the declaration is open:
    // what was typed since is in memory only, and every way of closing asks first.
    std::string m_recusaNaDeclaracao;
    // The person chose to close the declaration without what the store refused.
    bool m_fecharSemGravar = false;
    // The sheet stores what it holds before the declaration closes (GuardarParaFechar).
    bool m_guardandoParaFechar = false;
    QMetaObject::Connection m_observacaoFoco;
    bool m_encerrando = false;
};

} // namespace zirk
