#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/mainwindow/AcompanhamentoPendencias.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/ComandosPrincipal.h"
#include "gui/mainwindow/NavegacaoFichas.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "model/common/ERepositorio.h"
#include "model/common/IdDeclaracao.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zirk {

// The main window's declaration session: at most one declaration open, its opening and closing, the
// saves the store refused for its files while it is open, and what follows from it on the window (the
// panels, menus, caption and the commands enabled). The pending issues are followed, and the focus watched
// for them, only while a declaration is open. The closing's questions are FechamentoDeclaracao's, which
// asks the session to store the sheet first (GuardarAoFechar).
class SessaoDeclaracao : private NavegacaoFichas::DaSessao
{
public:
    // What the session asks of the window it serves: the tree of the model opened, its sheets heard from by
    // the window.
    class DaJanela
    {
    public:
        virtual void MontarArvore(bool completa) = 0;

    protected:
        virtual ~DaJanela() = default;
    };

    // The parts of the window the session changes as the declaration opens and closes.
    struct Partes
    {
        QMainWindow &janela;
        NavegacaoFichas &navegacao;
        RegioesPrincipal &regioes;
        BarrasPrincipal &barras;
        ComandosPrincipal &comandos;
        AcompanhamentoPendencias &pendencias;
        const TIni &configuracao;
        const TMsgErro &mensagens;
    };

    // The session serves the moves between sheets from now on; its store comes from `fonte` when first
    // asked for.
    SessaoDeclaracao(Partes partes, DaJanela &daJanela, FonteFachada fonte);
    SessaoDeclaracao(const SessaoDeclaracao &) = delete;
    SessaoDeclaracao &operator=(const SessaoDeclaracao &) = delete;

    // The store the declarations open from, started now when it has not started yet (it could not start
    // with the window: each command that needs it tries again, and the commands follow it once it
    // starts); throws what stands in its way.
    const std::shared_ptr<IFachadaZirk> &FachadaIniciada();
    // The store; none while it could not start.
    const std::shared_ptr<IFachadaZirk> &Fachada() const { return m_fachada; }

    const std::optional<IdDeclaracao> &Declaracao() const { return m_declaracao; }
    bool Aberta() const { return m_declaracao.has_value(); }
    // The sheet of the node highlighted in the tree while a declaration is open, or none.
    TFrameGenerico *FichaSelecionada() const
    {
        return Aberta() ? m_partes.navegacao.FichaSelecionada() : nullptr;
    }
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
    // The sheet shown stores what it holds and stays shown; the key of the open declaration follows
    // what it stored (the taxpayer's name).
    void GuardarFichaAtual();
    // The sheet shown stores what it holds before the declaration closes, whatever closes it: the save the
    // store refused for the declaration's files alone (now, or earlier while it is open), which the closing
    // asks about (FechamentoDeclaracao); empty when nothing was refused. The refusal of this storing is told
    // by that question alone: no box of its own before it (the field left on the way saves, and is refused,
    // too).
    std::string GuardarAoFechar();
    // The person chose to close the declaration without what the store refused: the sheet shown lets it
    // go as the declaration closes.
    void FecharSemOQueFoiRecusado();

    // A failure of the store reaching the event loop: a save refused for the files alone is told once and
    // leaves the declaration open; a save made whose list of declarations could not follow it is told as a
    // notice and leaves it open; any other closes it.
    void AoFalharRepositorio(const ERepositorio &falha);
    // A key or a click in the window is the person acting again after a refused save: the same refusal
    // is told again.
    void EsquecerRecusaAvisada() { m_gravacaoRecusada.clear(); }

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
    // What the moves between sheets ask of the session.
    const IdDeclaracao &DeclaracaoMostrada() const override { return *m_declaracao; }
    void GuardarFicha(const std::function<void()> &guardar) override;
    // Runs a sheet's storing as one save of the declaration's files, which may write several of them
    // (GravacaoDeclaracao): the store proves once, before the first, that they are still this program's.
    void ComoUmaGravacao(const std::function<void()> &guardar);
    // The identification sheet stores the name in the declaration's own key when it is left: the
    // session's copy of the key, and the title that shows it, take the stored name then.
    void SeguirNomeGuardado();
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
    // "ZIRK 2007 - ", the CPF and the name of the declaration.
    void MostrarNoTitulo(const IdDeclaracao &id);

    Partes m_partes;
    DaJanela &m_daJanela;
    FonteFachada m_fonte;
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
    // The sheet stores what it holds before the declaration closes (GuardarAoFechar).
    bool m_guardandoParaFechar = false;
};

} // namespace zirk
