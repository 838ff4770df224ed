#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/calculator/Calculadora.h"
#include "gui/calculator/TfrmCalculadora.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/common/TPanelLink.h"
#include "gui/keyboard/GanchosDeEventos.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/mainwindow/AcompanhamentoPendencias.h"
#include "gui/mainwindow/ArvoreDaJanela.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/ComandosPrincipal.h"
#include "gui/mainwindow/FechamentoDeclaracao.h"
#include "gui/mainwindow/NavegacaoFichas.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "gui/mainwindow/ServicosPrograma.h"
#include "gui/mainwindow/SessaoDeclaracao.h"
#include "gui/mainwindow/TeclasPrincipal.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QMainWindow>
#include <QPointer>
#include <QTreeWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zirk {

// The main window: the tree of the open declaration's sheets on the left, the title and the current
// sheet on the right with the pending-issue panel under it, and the ways of moving between sheets
// (the tree, the previous and next buttons with their drop-down lists, the "&Fichas" menu). It holds
// at most one open declaration (SessaoDeclaracao); panels, menus, buttons and caption follow that state.
// The moves between sheets are NavegacaoFichas's, every way of closing the declaration
// FechamentoDeclaracao's, the pending issues followed AcompanhamentoPendencias's; the tree owns the sheets of
// the open declaration.
class TFMPrincipal : public QMainWindow,
                     public IJanelaComandos,
                     private SessaoDeclaracao::DaJanela,
                     private TeclasPrincipal::DaJanela
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "ZIRK2007";
    static constexpr const char *AvisoTela
        = "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 "
          "pixels ou maior e fontes pequenas.  Caso queira preencher a declaração de %s com monitor 640 x "
          "480 pixels, siga rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração "
          "(recomendável), no Menu Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. "
          "Clique na guia Configurações e selecione a área da tela para 800 por 600 pixels ou superior e "
          "para fontes pequenas. ";

    // The window takes what it uses from the services the composition root hands it, and hands on to
    // its sheets, dialogs and commands what each uses.
    explicit TFMPrincipal(ServicosPrograma servicos, QWidget *pai = nullptr);
    ~TFMPrincipal() override;

    // The window's parts, each reached where it is (the tests reach them so too).
    SessaoDeclaracao &Sessao() { return m_sessao; }
    const SessaoDeclaracao &Sessao() const { return m_sessao; }
    NavegacaoFichas &Navegacao() { return m_navegacao; }
    const NavegacaoFichas &Navegacao() const { return m_navegacao; }
    const ArvoreDaJanela &ArvoreDeFichas() const { return m_arvore; }
    const RegioesPrincipal &Regioes() const { return m_regioes; }
    const BarrasPrincipal &Barras() const { return m_barras; }
    FechamentoDeclaracao &Fechamento() { return m_fechamento; }
    AcompanhamentoPendencias &AcompanhamentoDePendencias() { return m_acompanhamento; }

    // What the commands ask of the window.
    QWidget *Janela() override { return this; }
    std::shared_ptr<IFachadaZirk> FachadaDaJanela() const override { return m_sessao.Fachada(); }
    std::shared_ptr<IFachadaZirk> FachadaDoPrograma() override { return m_sessao.FachadaIniciada(); }
    const TIni &Configuracao() const override { return m_servicos.configuracao; }
    const TMsgErro &Mensagens() const override { return m_servicos.mensagens; }
    void AtivarDeclaracao(const std::optional<IdDeclaracao> &id) override { m_sessao.Ativar(id); }
    const std::optional<IdDeclaracao> &DeclaracaoAtual() const override { return m_sessao.Declaracao(); }
    const std::optional<IdDeclaracao> &DeclaracaoDoComando() const override { return m_sessao.DoComando(); }
    void FormActivate() override;
    // The size and font resolution of the screen decide the tree panel and the window's state.
    void AjustarATela(const QSize &tela, double pontosPorPolegada);

    // The window's own commands run after the table's question has closed the open declaration;
    // the others live beside their dialogs.
    void miConverterClick();
    // The imports of the sibling programs' files run on the open declaration, closed meanwhile so that
    // no sheet keeps its old data.
    void Importar(const std::function<void(const IdDeclaracao &)> &importacao) override;
    void ComFichaRecarregada(const std::function<void()> &passo) override;
    FmPendenciaU &Pendencias() override { return m_pendencias; }
    bool ImprimirRecibo(const std::string &cpf, const std::string &arquivo) override;
    const Escolhedores &Escolhas() const override { return m_servicos.escolhedores; }
    std::shared_ptr<ExecucaoImpTexto> ImpressaoTexto() const override { return m_servicos.impressaoTexto; }
    void miMostrarQuadroAberturaFichaClick();
    void miMostrarInformaesdeAcessibilidadeClick();
    void miMostrarAnimacaoAberturaClick();
    // The calculator: one window, created when none is open, shown without waiting; its numbers
    // stay with the main window when it is closed.
    void tbtCalculadoraClick();
    // Shows the calculator over `dono`: the main window, or a dialog, which would block a calculator of
    // another window.
    void AbrirCalculadora(QWidget *dono);
    TfrmCalculadora *JanelaCalculadora() const { return m_frmCalculadora; }
    void MostrarRelacaoFichas(int largura);
    void MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia) override;
    // From the tool button (doBotao) or the menu item, each of which has already toggled itself.
    void miMostrarTreeViewClick(bool doBotao);
    // Numbers, money and dates as in Brazil, whatever the system's regional settings.
    static void AplicarConfiguracaoRegional();

    // Every exception that reaches the event loop: the window handles the exceptions sent to the
    // application object (EventoExcecao).
    void ApplicationEventsException(const std::exception &excecao);
    // Brings the window to the front, restoring it when minimised.
    void RestaurarJanela();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // One command of the menus and tool bars: its actions (by object name), the action text of the
    // question that closes the open declaration first (none: nothing is closed), when it is enabled
    // and what it runs. LigarComandos reads the table, and hands each action when it is enabled
    // (ComandosPrincipal::HabilitarQuando), so that a new command is one row and its handler, which the row
    // carries.
    struct Comando
    {
        using Quando = ComandosPrincipal::Quando;
        // What the command does with the open declaration's sheet before it runs: nothing, for a command
        // that leaves the declaration alone or closes it first (the closing stores the sheet), or the
        // sheet stores what it holds, for a command that works on the open declaration.
        enum Ficha { Intocada, Guardada };
        // The button and the items that run it.
        std::vector<QAction * BarrasPrincipal::*> acoes;
        const char *fecharPrimeiro;
        Quando quando;
        std::function<void(TFMPrincipal &)> executar;
        Ficha ficha = Intocada;
    };
    static const std::vector<Comando> &Comandos();
    void ExecutarComando(const Comando &comando);
    // The sheet stores what it holds before a command that works on the open declaration.
    void GuardarAntesDoComando(std::optional<TeclasAdiante> &teclasAdiante);
    void LigarComandos();
    void LigarNavegacao();
    void FormCreate();
    // What the start tells once: a settings file it refused, and the store's words on operations that
    // had been interrupted.
    void AvisarDoInicio();
    // The tree of one model with the catalogue's sheets, each heard from as it is made (what the session
    // asks of the window).
    void MontarArvore(bool completa) override;
    // What the key preview asks of the window: Enter walks as Tab.
    void IrAoProximoControle() override { focusNextChild(); }
    ContextoFicha ContextoDasFichas();
    // What the sheets tell the window.
    void LigarFicha(TFrameGenerico &ficha);
    void AoAvisarAlteracao();
    void AoPedirConversao();
    void AoPedirImportacao(const PassoImportacao &passo, bool oferecida);
    // What the window asks to see of every event of the application (TecladoDoPrograma::Acompanhar); each
    // is true when it took the event.
    std::vector<GanchoDeEventos> Ganchos();
    bool ExcecaoDoPrograma(QEvent *evento);
    bool ToqueNaJanela(const QObject &objeto, const QEvent &evento);

    ServicosPrograma m_servicos;
    BarrasPrincipal m_barras;
    ArvoreDaJanela m_arvore;
    RegioesPrincipal m_regioes;
    ComandosPrincipal m_comandos;
    TeclasPrincipal m_teclas;
    Calculadora m_calculadora;
    QPointer<TfrmCalculadora> m_frmCalculadora;
    FmPendenciaU m_pendencias;
    NavegacaoFichas m_navegacao;
    AcompanhamentoPendencias m_acompanhamento;
    SessaoDeclaracao m_sessao;
    FechamentoDeclaracao m_fechamento;
    // Last: it goes first, before anything of the window it calls.
    std::unique_ptr<GanchosDeEventos> m_ganchos;
};

} // namespace zirk
