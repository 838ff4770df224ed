#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/calculator/Calculadora.h"
#include "gui/calculator/TfrmCalculadora.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/common/TPanelLink.h"
#include "gui/keyboard/GanchosDeEventos.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/mainwindow/ArvoreDaJanela.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/ComandosPrincipal.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "gui/mainwindow/ServicosPrograma.h"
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
// at most one open declaration; panels, menus, buttons and caption follow that state. The tree owns
// the sheets of the open declaration.
class TFMPrincipal : public QMainWindow, public IJanelaComandos
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "ZIRK2007";
    static constexpr int LarguraArvore = RegioesPrincipal::LarguraArvore;
    static constexpr const char *PerguntaFecharPrimeiro
        = "Para %s, é necessário fechar a atual. Deseja fechar?";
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

    // The place a rural sheet serves at a node: the text of the node's parent ("Brasil" or
    // "Exterior"); "Brasil" when there is none. Given to the sheet before it is activated.
    static std::string LocalDoNo(const QTreeWidgetItem *no) { return ArvoreDaJanela::LocalDoNo(no); }

    // What the commands ask of the window.
    QWidget *Janela() override { return this; }
    std::shared_ptr<IFachadaZirk> FachadaDaJanela() const override { return m_fachada; }
    std::shared_ptr<IFachadaZirk> FachadaDoPrograma() const override;
    const TIni &Configuracao() const override { return m_servicos.configuracao; }
    const TMsgErro &Mensagens() const override { return m_servicos.mensagens; }
    void AtivarDeclaracao(const std::optional<IdDeclaracao> &id) override;
    const std::optional<IdDeclaracao> &DeclaracaoAtual() const override { return m_declaracao; }
    const std::optional<IdDeclaracao> &DeclaracaoDoComando() const override { return m_declaracaoDoComando; }
    bool DeclaracaoAberta() const { return m_declaracao.has_value(); }

    // Panels, menus, buttons and caption for a declaration open or none.
    void AtualizarTela();
    // The commands that need at least one stored declaration.
    void HabilitarComandos();
    void AjustarMenusExercicio();
    void FormActivate() override;
    // The size and font resolution of the screen decide the tree panel and the window's state.
    void AjustarATela(const QSize &tela, double pontosPorPolegada);
    // A command that works on stored declarations closes the open one first, when the user agrees:
    // returns whether the command goes on. From the closing on, `teclasAdiante` holds the keys typed on
    // for the first window the command opens.
    bool FecharPrimeiro(const std::string &acao, std::optional<TeclasAdiante> &teclasAdiante);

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
    // The print dialog in one of its modes, for the open declaration or, with none, over the list.
    void tbtFecharClick();
    // "&Sair do Programa": the window closes once the declaration may close.
    void SairDoPrograma();
    void tbtPendenciasClick();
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
    // Below 0 hides the pending-issue panel, 0 shows it as it was, above 0 with that height.
    void MostrarPainelPendencias(int altura);
    void ControleAtivoAlterado(QWidget *controle);

    void MontarArvoreFichas();
    // Shows the node's sheet or, for a group, the first sheet after it in tree order; no node, nothing.
    void TreeViewChange(QTreeWidgetItem *no);
    QTreeWidgetItem *LocalizarNo(const std::string &texto) const { return m_arvore.LocalizarNo(texto); }
    // The first sheet node in tree order with that title, or none.
    QTreeWidgetItem *LocalizarFicha(const std::string &titulo) const
    {
        return m_arvore.LocalizarFicha(titulo);
    }
    void IrParaFicha(const std::string &texto);
    void VoltarTopo();
    void MostrarTitulo(const std::string &texto);
    void MostrarRelacaoFichas(int largura);
    void MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia) override;

    void tbAnteriorClick();
    void tbProximoClick();
    // A press on the lower right of the button lists the nodes before (after) the selected one;
    // returns whether it did, otherwise the press is a plain click.
    bool tbAnteriorMouseDown(int x, int y) { return ListarSeNaSeta(x, y, true); }
    bool tbProximoMouseDown(int x, int y) { return ListarSeNaSeta(x, y, false); }
    void MenuNavegacaoClick(QTreeWidgetItem *no);
    void MenuNavegacaoVoltarClick() { VoltarTopo(); }
    // From the tool button (doBotao) or the menu item, each of which has already toggled itself.
    void miMostrarTreeViewClick(bool doBotao);
    void tvTreeViewEnter();

    // The help of the focused control, or of the nearest parent with a context.
    void tbtHelpClick();
    // Numbers, money and dates as in Brazil, whatever the system's regional settings.
    static void AplicarConfiguracaoRegional();

    // Every exception that reaches the event loop: the window handles the exceptions sent to the
    // application object (EventoExcecao).
    void ApplicationEventsException(const std::exception &excecao);
    // Brings the window to the front, restoring it when minimised.
    void RestaurarJanela();

    // The tree in its panel, made with the regions of a declaration when first asked for.
    QTreeWidget *Arvore() const
    {
        m_regioes.DaDeclaracao();
        return m_arvore.Controle();
    }
    TFrameGenerico *FichaAtual() const { return m_fichaAtual; }
    TFrameGenerico *FichaDoNo(const QTreeWidgetItem *no) const { return m_arvore.FichaDoNo(no); }
    std::optional<ClasseFicha> ClasseDoNo(const QTreeWidgetItem *no) const { return m_arvore.ClasseDoNo(no); }
    const BarrasPrincipal &Barras() const { return m_barras; }
    QString TituloMostrado() const { return m_regioes.DaDeclaracao().pTitulo->text(); }
    bool ArvoreVisivel() const { return !m_regioes.DaDeclaracao().pSelecaoFichas->isHidden(); }
    bool PainelPendenciasVisivel() const { return !m_regioes.DaDeclaracao().paPendencias->isHidden(); }
    TPanelLink *ListaDoPainel() const { return m_pendencias.ListaDoPainel(); }
    bool ObservandoFoco() const { return static_cast<bool>(m_observacaoFoco); }
    bool EmFundoImagem() const { return m_regioes.EmFundoImagem(); }

protected:
    void closeEvent(QCloseEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // One command of the menus and tool bars: its actions (by object name), the action text of the
    // question that closes the open declaration first (none: nothing is closed), when it is enabled
    // and what it runs. LigarComandos, AtualizarTela and HabilitarComandos read the table, so that a
    // new command is one row and its handler, which the row carries.
    struct Comando
    {
        enum Quando { Sempre, ComDeclaracoes, ComDeclaracaoAberta };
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
    void HabilitarComandosQuando(Comando::Quando quando, bool habilitado);

    void LigarComandos();
    void LigarNavegacao();
    // The tree's clicks and arrows show the node they reach; heard from when the tree is made.
    void LigarArvore(QTreeWidget &arvore);
    template<class Acao> void Ligar(QAction *acao, Acao acaoProtegida)
    {
        m_comandos.Ligar(acao, acaoProtegida);
    }
    void FormCreate();
    // What the start tells once: a settings file it refused, and the store's words on operations that
    // had been interrupted.
    void AvisarDoInicio();
    // Commands without a handler yet stay disabled whatever the state says.
    void Habilitar(QAction *acao, bool habilitado) { m_comandos.Habilitar(acao, habilitado); }
    ContextoFicha ContextoDasFichas() const;
    // What the sheets tell the window.
    void LigarFicha(TFrameGenerico &ficha);
    void AoAvisarAlteracao();
    void AoPedirConversao();
    void AoPedirImportacao(const PassoImportacao &passo, bool oferecida);
    // What the window asks to see of every event of the application (TecladoDoPrograma::Acompanhar); each
    // is true when it took the event.
    std::vector<GanchoDeEventos> Ganchos();
    bool ExcecaoDoPrograma(QEvent *evento);
    bool AjudaDoPrograma(QEvent *evento);
    bool FocoNaArvore(const QObject &objeto, const QEvent &evento);
    bool ToqueNaJanela(const QObject &objeto, const QEvent &evento);
    bool CliqueNaNavegacao(QObject &objeto, const QEvent &evento);
    void AbrirDeclaracao(const IdDeclaracao &id);
    void FecharDeclaracao();
    void FecharAposErroDoRepositorio();
    void ObservarFoco(bool observar);

    // The changes of focus made by the window itself while the object lives are not watched; the
    // watching comes back afterwards, however the work ends, if a declaration is open then.
    class FocoSemObservacao
    {
    public:
        explicit FocoSemObservacao(TFMPrincipal &janela);
        ~FocoSemObservacao();
        FocoSemObservacao(const FocoSemObservacao &) = delete;
        FocoSemObservacao &operator=(const FocoSemObservacao &) = delete;

    private:
        TFMPrincipal &m_janela;
    };

    // While the object lives the declaration is closed only to be opened again (a conversion, an
    // import): the title keeps naming it, since the questions asked meanwhile are about it.
    class Reabertura
    {
    public:
        Reabertura(TFMPrincipal &janela, const IdDeclaracao &id);
        ~Reabertura();
        Reabertura(const Reabertura &) = delete;
        Reabertura &operator=(const Reabertura &) = delete;

    private:
        TFMPrincipal &m_janela;
    };

    void IrParaFichaDoFechamento(const std::string &titulo);
    void MostrarCampoPendente(const IdDeclaracao &id, const Pendencia &pendencia);
    void LimparArvore();
    // Where the keyboard goes as a sheet is shown: to its first field, or it stays in the tree.
    enum class Teclado { NaFicha, NaArvore };
    void MostrarNo(QTreeWidgetItem *no, Teclado teclado = Teclado::NaFicha);
    // The node highlighted in the tree, as the sheet shown's, with no sheet left or shown for it.
    void RealcarNo(QTreeWidgetItem *no);
    void AtivarFichaDoNo(QTreeWidgetItem *no, Teclado teclado);
    void PercorrerArvore(QTreeWidgetItem *no, QTreeWidgetItem *anterior);
    void TrocarFichaAtual(TFrameGenerico *ficha);
    // Leaves the sheet, which stores what it holds.
    void DeixarFicha(TFrameGenerico &ficha);
    // The sheet shown stores what it holds and stays shown; the key of the open declaration follows
    // what it stored (the taxpayer's name).
    void GuardarFichaAtual();
    // The same before the declaration closes, whatever closes it: once the store has refused a save for
    // the declaration's files alone (now, or earlier while it is open), the person is asked whether to
    // close it all the same (FechamentoDeclaracao::FecharSemGravar); false when the person keeps it open,
    // the keyboard back in the field it was in. Inside a command that holds the keys typed ahead
    // (`trabalho`), the question is the box that ends a stretch of its work: the person who saw the refusal
    // expects it, and the answer typed at once is its own.
    bool GuardarParaFechar(TeclasAdiante *trabalho = nullptr);
    // The question of a save the store refused (`m_recusaNaDeclaracao`), and the copy it offers.
    bool FecharSemGravar(QWidget *campo, TeclasAdiante *trabalho);
    // The sheet shown is left as the declaration closes; a refusal of the store the person chose to
    // close without is let go.
    void DeixarFichaAoFechar();
    void SeguirNomeGuardado();
    // "ZIRK 2007 - ", the CPF and the name of the declaration.
    void MostrarDeclaracaoNoTitulo(const IdDeclaracao &id);
    void AtualizarGrupo(QTreeWidgetItem *grupo);
    void ReconstruirMenuFichas();
    void HabilitarAnteriorProximo(const QTreeWidgetItem *no);
    void ListarNavegacao(bool anteriores);
    // A press on the lower right of a navigation button lists the nodes before (after) the selected
    // one; returns whether it did.
    bool ListarSeNaSeta(int x, int y, bool anteriores);
    QAction *ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no);

    ServicosPrograma m_servicos;
    BarrasPrincipal m_barras;
    ArvoreDaJanela m_arvore;
    RegioesPrincipal m_regioes;
    ComandosPrincipal m_comandos;
    TeclasPrincipal m_teclas;
    std::shared_ptr<IFachadaZirk> m_fachada;
    QMetaObject::Connection m_observacaoFoco;
    // From the start of the window's destruction: nothing watches the focus for it any more.
    bool m_encerrando = false;

    std::optional<IdDeclaracao> m_declaracao;
    // The declaration open when the running command was asked for (DeclaracaoDoComando).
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
    // "&Sair do Programa" has stored the sheet and asked its question: the window closes without asking
    // again.
    bool m_saidaAceita = false;
    TFrameGenerico *m_fichaAtual = nullptr;
    // The node of the sheet shown (a sheet may stand at several nodes).
    QTreeWidgetItem *m_noAtual = nullptr;
    std::optional<QTreeWidgetItem *> m_grupoAtual;
    Calculadora m_calculadora;
    QPointer<TfrmCalculadora> m_frmCalculadora;
    FmPendenciaU m_pendencias;
    // Last: it goes first, before anything of the window it calls.
    std::unique_ptr<GanchosDeEventos> m_ganchos;
};

} // namespace zirk
