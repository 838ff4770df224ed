#include "gui/mainwindow/TFMPrincipal.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/Produto.h"
#include "gui/controls/DesfazerPeloAlt.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/mainwindow/ArvoreFichas.h"
#include "gui/mainwindow/FechamentoDeclaracao.h"
#include "gui/notices/TfmAvisoTeste.h"
#include "gui/notices/TfmMostraQuadroAberturaFicha.h"
#include "model/common/ERepositorio.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/IIteratorIdDeclaracao.h"
#include "operations/declarations/Conversao.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <filesystem>
#include <system_error>
#include <utility>

namespace zirk {

namespace {

constexpr int ContextoAjudaTela = 15505;
constexpr const char *VoltarParaInicio = "Voltar para o início";
constexpr const char *PerguntaEsconderArvore
    = "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones "
      "da barra de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o "
      "botão%lCancelar ou, após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de "
      "fichas.";

} // namespace

TFMPrincipal::TFMPrincipal(ServicosPrograma servicos, QWidget *pai)
    : QMainWindow(pai)
    , m_servicos(std::move(servicos))
    , m_barras(*this)
    , m_arvore([this](QTreeWidget &arvore) { LigarArvore(arvore); })
    , m_regioes(*this, [this] { return m_arvore.Controle(); })
    , m_comandos(*this, m_barras)
    , m_teclas(
          *this, m_servicos.configuracao,
          [this] { return m_declaracao ? FichaDoNo(Arvore()->currentItem()) : nullptr; },
          [this] { focusNextChild(); })
    , m_pendencias([this] { return FachadaDoPrograma(); }, m_servicos.configuracao)
{
    setObjectName("FMPrincipal");
    AplicarConfiguracaoRegional();
    LigarComandos();
    LigarNavegacao();
    // Key preview: the window sees the keys of its controls first. Seeing every event of the application
    // it also sees the tree's focus and the navigation buttons' clicks, which a second filter on those
    // controls would handle twice, and the exceptions and the help sent to the application.
    m_ganchos = m_servicos.teclado->Acompanhar(Ganchos());
    resize(1000, 700);
    GuardaExcecoes::Executar([this] { FormCreate(); });
}

TFMPrincipal::~TFMPrincipal()
{
    m_ganchos.reset();
    // The application's focus watcher ends before the window it calls: what the window does as it goes
    // (its sheets leaving, QWidget closing it) moves the focus, and no step of that may watch it again.
    m_encerrando = true;
    ObservarFoco(false);
    // The pending-issue window follows its issues through this window.
    m_pendencias.Liberar();
    // The tree's sheets lie in the sheet area; they leave it before the window's children go.
    LimparArvore();
}

std::shared_ptr<IFachadaZirk> TFMPrincipal::FachadaDoPrograma() const
{
    return m_fachada ? m_fachada : m_servicos.fachada();
}

void TFMPrincipal::miMostrarQuadroAberturaFichaClick()
{
    TfmMostraQuadroAberturaFicha::Mostrar(Configuracao(), m_barras.miMostrarQuadroAberturaFicha, this);
}

void TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick()
{
    m_comandos.AlternarPreferencia(m_servicos.configuracao, *m_barras.miMostrarInformaesdeAcessibilidade,
                                   &TIni::SetMostraAcessibilidade, &TIni::GetMostraAcessibilidade);
    // "Voltar para o início" follows the preference at once.
    if (m_grupoAtual)
        ReconstruirMenuFichas();
}

void TFMPrincipal::miMostrarAnimacaoAberturaClick()
{
    m_comandos.AlternarPreferencia(m_servicos.configuracao, *m_barras.miMostrarAnimacaoAbertura,
                                   &TIni::SetMostraAnimacaoAbertura, &TIni::GetMostraAnimacaoAbertura);
}

void TFMPrincipal::ExecutarComando(const Comando &comando)
{
    m_declaracaoDoComando = m_declaracao;
    std::optional<TeclasAdiante> teclasAdiante;
    if (comando.ficha == Comando::Guardada)
        GuardarAntesDoComando(teclasAdiante);
    if (comando.fecharPrimeiro && !FecharPrimeiro(comando.fecharPrimeiro, teclasAdiante))
        return;
    comando.executar(*this);
}

// A box storing the sheet comes to (the taxpayer's questions unanswered) is one the person did not type
// for: it takes only the keys typed once it has been read, and the keys typed before it wait for the
// window the command opens.
void TFMPrincipal::GuardarAntesDoComando(std::optional<TeclasAdiante> &teclasAdiante)
{
    teclasAdiante.emplace(*this, TeclasAdiante::DaJanela::Nenhuma);
    GuardarFichaAtual();
    if (teclasAdiante->MostrouCaixaLida())
        teclasAdiante->SeguirParaAProximaJanela();
    else
        teclasAdiante.reset();
}

void TFMPrincipal::HabilitarComandosQuando(Comando::Quando quando, bool habilitado)
{
    for (const Comando &comando : Comandos()) {
        if (comando.quando != quando)
            continue;
        for (QAction *BarrasPrincipal::*acao : comando.acoes)
            Habilitar(m_barras.*acao, habilitado);
    }
}

void TFMPrincipal::LigarComandos()
{
    Ligar(m_barras.Sairdoprograma1, [this] { SairDoPrograma(); });
    Ligar(m_barras.tbTreeView, [this] { miMostrarTreeViewClick(true); });
    Ligar(m_barras.miMostrarTreeView, [this] { miMostrarTreeViewClick(false); });
    m_barras.tbTreeView->setChecked(true);
    m_barras.miMostrarTreeView->setChecked(true);
    m_comandos.LigarIdasAFichas([this](const std::string &destino) { IrParaFicha(destino); });
    for (const Comando &comando : Comandos()) {
        for (QAction *BarrasPrincipal::*acao : comando.acoes)
            Ligar(m_barras.*acao, [this, &comando] { ExecutarComando(comando); });
    }
    HabilitarComandosQuando(Comando::Sempre, true);
    m_comandos.LigarMenuImpressao();
    m_comandos.LigarAjuda();
}

void TFMPrincipal::tbtHelpClick()
{
    AjudaZirk::AbrirDe(QApplication::focusWidget());
}

void TFMPrincipal::AplicarConfiguracaoRegional()
{
    // The Brazilian locale gives ',' for decimals, '.' for thousands, "R$" before the amount and
    // dates as "dd/MM/yyyy"; the program's own formatting follows the same rules.
    QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    brasil.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(brasil);
}

void TFMPrincipal::tbtCalculadoraClick()
{
    AbrirCalculadora(this);
}

void TFMPrincipal::AbrirCalculadora(QWidget *dono)
{
    // Over a dialog the calculator opens anew, the one shown closed first (its numbers stay): one of
    // another window would be blocked by the modal dialog.
    if (m_frmCalculadora && (dono != this || m_frmCalculadora->parentWidget() != this))
        delete m_frmCalculadora;
    if (!m_frmCalculadora)
        m_frmCalculadora = new TfrmCalculadora(m_calculadora, dono);
    m_frmCalculadora->show();
    m_frmCalculadora->raise();
}

void TFMPrincipal::ComFichaRecarregada(const std::function<void()> &passo)
{
    TFrameGenerico *ficha = m_fichaAtual;
    if (ficha)
        DeixarFicha(*ficha);
    passo();
    if (ficha)
        ficha->Ativar(m_regioes.DaDeclaracao().areaFichas, *m_declaracao);
}

// The store must hold nothing of the old model while converting: the declaration is closed and
// opened again in its new model. The keys a person types on meanwhile are for the conversion's question,
// which comes once the declaration has closed, and for the notice that ends the conversion: they wait
// for them, past a box the closing comes to first (the taxpayer's questions unanswered), which takes
// only the keys typed once it has been read.
//
// The conversion works on what the sheet shown stored (a loss typed on the rural result, the name typed
// on the taxpayer's sheet): the sheet stores it first, and the declaration's key is taken afterwards.
// The boxes storing the sheet comes to (the taxpayer's questions unanswered) and the questions the
// conversion may ask before it closes the declaration (a rectifying declaration, a rural loss) come only
// now and then: the person did not type for them, and they take only the keys typed once they have been
// read.
void TFMPrincipal::miConverterClick()
{
    if (!m_declaracao)
        return;
    std::optional<TeclasAdiante> teclasAdiante(std::in_place, *this, TeclasAdiante::DaJanela::Nenhuma);
    if (!GuardarParaFechar(&*teclasAdiante))
        return;
    IdDeclaracao id = *m_declaracao;
    if (!Conversao::PodeConverter(*m_fachada, Mensagens(), &id))
        return;
    CursorEspera espera;
    const Reabertura reabertura(*this, id);
    AtivarDeclaracao(std::nullopt);
    // The question and the notice, its only boxes, each end a stretch of the work.
    Conversao::ConverterDeclaracao(*m_fachada, teclasAdiante->CaixasDoFim(Mensagens()), &id);
    teclasAdiante.reset();
    AtivarDeclaracao(id);
}

// The tree of the same model is built again alike, so the sheet shown is found again by its place
// and loads what the import brought.
void TFMPrincipal::Importar(const std::function<void(const IdDeclaracao &)> &importacao)
{
    if (!m_declaracao || !GuardarParaFechar())
        return;
    const IdDeclaracao id = *m_declaracao;
    const int mostrado = m_arvore.Indice(Arvore()->currentItem());
    const Reabertura reabertura(*this, id);
    auto reabrir = [this, &id, mostrado] {
        const OfertasDeImportacao::Suspensao semOferta(*m_servicos.ofertasImportacao);
        AtivarDeclaracao(id);
        if (mostrado > 1 && mostrado < static_cast<int>(m_arvore.Ordem().size()))
            TreeViewChange(m_arvore.Ordem()[mostrado]);
    };
    AtivarDeclaracao(std::nullopt);
    try {
        importacao(id);
    } catch (...) {
        reabrir();
        throw;
    }
    reabrir();
}

bool TFMPrincipal::ImprimirRecibo(const std::string &cpf, const std::string &arquivo)
{
    return m_servicos.imprimirRecibo && m_servicos.imprimirRecibo(cpf, arquivo, this);
}

// The sheets' imports ("&Importar") run as the menu's do. The sheet that asks lies in the tree, which
// the import closes and builds again, so the import runs after the sheet's click has returned; the
// sheet is shown again afterwards (Importar).
void TFMPrincipal::AoPedirImportacao(const PassoImportacao &passo, bool oferecida)
{
    if (oferecida && m_servicos.ofertasImportacao->Suspensas())
        return;
    QTimer::singleShot(0, this, [this, passo] {
        GuardaExcecoes::Executar([this, &passo] {
            Importar([this, &passo](const IdDeclaracao &id) { passo(*m_fachada, id, this); });
        });
    });
}

// The settings are read where they are used. The accessibility texts and the opening animation come
// with their own windows, and the help file with its pages: all three start here.
void TFMPrincipal::FormCreate()
{
    if (Configuracao().GetMostraAnimacaoAbertura())
        TFmAvisoTeste::MostrarAbertura(Mensagens());
    m_fichaAtual = nullptr;
    // A data folder that went missing would fail the listing of the stored declarations at every
    // activation of the window; the program makes it again, and a folder it cannot make is reported
    // by the store.
    std::error_code semPasta;
    std::filesystem::create_directories(Configuracao().GetDirDados(), semPasta);
    // A store that cannot start (a data folder that cannot be written, a file in its place) is told
    // once; the window then starts without declarations, and each command that needs the store
    // tries again and says why it cannot.
    try {
        m_fachada = m_servicos.fachada();
    } catch (const std::exception &falha) {
        Mensagens().MostrarErro("%s", {std::string(falha.what())});
    }
    AvisarDoInicio();
    HabilitarComandos();
    AtualizarTela();
    AjustarMenusExercicio();
    if (QScreen *tela = QGuiApplication::primaryScreen())
        AjustarATela(tela->size(), tela->logicalDotsPerInch());
    MostrarPainelPendencias(-1);
    const TIni &ini = Configuracao();
    const bool pendenciaAberta = ini.GetPendenciaAberta();
    m_barras.miMostrarPendencias->setChecked(pendenciaAberta);
    m_barras.tbMostrarPendencia->setChecked(pendenciaAberta);
    const std::pair<QAction *, bool> marcas[] = {
        {m_barras.miMostrarQuadroAberturaFicha, ini.GetMostraTelasMensagens()},
        {m_barras.miMostrarAnimacaoAbertura, ini.GetMostraAnimacaoAbertura()},
        {m_barras.miMostrarInformaesdeAcessibilidade, ini.GetMostraAcessibilidade()},
    };
    for (const auto &[item, marcado] : marcas) {
        item->setCheckable(true);
        item->setChecked(marcado);
    }
}

void TFMPrincipal::AvisarDoInicio()
{
    // The settings file refused: the program runs on the defaults, and the person knows why.
    if (!Configuracao().AvisoDeLeitura().empty())
        Mensagens().MostrarAviso("%s", {Configuracao().AvisoDeLeitura()});
    if (!m_fachada)
        return;
    // Told once, in one box: what the store's start put back, and what it had to hold back.
    std::string texto;
    for (const std::string &aviso : m_fachada->Cadastro<CadastroDeclaracoes>().AvisosDeInicio())
        texto += (texto.empty() ? "" : "\n\n") + aviso;
    if (!texto.empty())
        Mensagens().MostrarAviso("%s", {texto});
}

void TFMPrincipal::AjustarATela(const QSize &tela, double pontosPorPolegada)
{
    const bool fontesPequenas = pontosPorPolegada <= 96;
    if (tela.width() >= 800 && tela.height() >= 600 && fontesPequenas) {
        MostrarRelacaoFichas(LarguraArvore);
    } else {
        MostrarRelacaoFichas(-1);
        setWindowState(windowState() | Qt::WindowMaximized);
        Mensagens().MostrarMensagem(TMsgErro::FmtMsgErr(AvisoTela, {Produto, Produto}), Produto,
                                    TipoMensagem::Informacao, BotaoOk | BotaoAjuda, false, ContextoAjudaTela);
    }
    if (tela.width() == 800 || tela.height() == 600 || !fontesPequenas)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The question comes as the command runs, as every command's does, before the keys typed after it are
// read; the window is then closed as the window manager closes it.
void TFMPrincipal::SairDoPrograma()
{
    if (!GuardarParaFechar())
        return;
    m_saidaAceita = true;
    close();
}

void TFMPrincipal::closeEvent(QCloseEvent *evento)
{
    // Leaving the program asks none of the close command's questions; the current sheet saves. A save the
    // store refused asks first, and the person may stay.
    bool fechar = true;
    GuardaExcecoes::Executar([&] {
        fechar = std::exchange(m_saidaAceita, false) || GuardarParaFechar();
        if (fechar)
            AtivarDeclaracao(std::nullopt);
    });
    if (!fechar) {
        evento->ignore();
        return;
    }
    m_pendencias.Liberar();
    QMainWindow::closeEvent(evento);
}

void TFMPrincipal::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        GuardaExcecoes::Executar([this] { FormActivate(); });
}

void TFMPrincipal::FormActivate()
{
    if (m_declaracao) {
        if (TFrameGenerico *ficha = FichaDoNo(Arvore()->currentItem()))
            ficha->Atualizar();
    }
    HabilitarComandos();
}

void TFMPrincipal::LigarNavegacao()
{
    Ligar(m_barras.tbAnterior, [this] { tbAnteriorClick(); });
    Ligar(m_barras.tbProximo, [this] { tbProximoClick(); });
}

void TFMPrincipal::LigarArvore(QTreeWidget &arvore)
{
    connect(&arvore, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *no) { GuardaExcecoes::Executar([&] { TreeViewChange(no); }); });
    // The arrows of the tree, which has the focus, walk the sheets.
    connect(&arvore, &QTreeWidget::currentItemChanged, this,
            [this, &arvore](QTreeWidgetItem *no, QTreeWidgetItem *anterior) {
                if (arvore.hasFocus())
                    GuardaExcecoes::Executar([&] { PercorrerArvore(no, anterior); });
            });
}

// The sheet of the node the arrows reach is shown, and the keyboard stays in the tree for the next
// arrow (Tab goes on into the sheet). A group is passed over: going down to its first sheet, going up
// to the sheet before it.
void TFMPrincipal::PercorrerArvore(QTreeWidgetItem *no, QTreeWidgetItem *anterior)
{
    QTreeWidgetItem *ficha
        = m_arvore.Indice(no) < m_arvore.Indice(anterior) ? m_arvore.FichaAte(no) : nullptr;
    if (!ficha)
        ficha = m_arvore.FichaDesde(no);
    if (!ficha)
        return;
    // Up from the first sheet reaches no other: the highlight goes back to it, shown as it is.
    if (ficha == anterior) {
        const QSignalBlocker semMudanca(Arvore());
        Arvore()->setCurrentItem(ficha);
        return;
    }
    MostrarNo(ficha, Teclado::NaArvore);
    Arvore()->setFocus(Qt::OtherFocusReason);
}

// Opening another declaration always passes through the state without one.
void TFMPrincipal::AtivarDeclaracao(const std::optional<IdDeclaracao> &id)
{
    if (id && m_declaracao)
        FecharDeclaracao();
    if (id)
        AbrirDeclaracao(*id);
    else
        FecharDeclaracao();
}

// The store opens the declaration, its lock taken, before the window shows it as open: a declaration
// another program holds, or whose files cannot be read, is told as the store refuses it, and the window
// stays as it was, its title naming nothing.
void TFMPrincipal::AbrirDeclaracao(const IdDeclaracao &id)
{
    if (m_fachada)
        m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    m_declaracao = id;
    m_recusaNaDeclaracao.clear();
    TClasseStr::GravarLog(Configuracao(), "Abrindo declaração " + id.GetCPFFormatado());
    CursorEspera espera;
    MontarArvoreFichas();
    AtualizarTela();
    m_regioes.DaDeclaracao().paPendencias->hide();
    if (m_arvore.Ordem().size() > 1)
        TreeViewChange(m_arvore.Ordem()[1]);
    ObservarFoco(true);
    // Opened without its lock, the declaration saves nothing: the person learns it now, not at the first
    // save.
    if (const std::string aviso
        = m_fachada ? m_fachada->Cadastro<CadastroDeclaracoes>().AvisoDeAbertura(id) : "";
        !aviso.empty())
        Mensagens().MostrarAviso("%s", {aviso});
}

void TFMPrincipal::FecharDeclaracao()
{
    if (m_declaracao)
        TClasseStr::GravarLog(Configuracao(), "Fechando declaração " + m_declaracao->GetCPFFormatado());
    ObservarFoco(false);
    CursorEspera espera;
    // The control being edited hands over its value before its sheet is left.
    if (m_declaracao && Arvore()->isVisible() && Arvore()->isEnabled())
        LevarFocoDoCampo(*Arvore());
    const IdDeclaracao fechada = m_declaracao.value_or(IdDeclaracao());
    m_declaracao.reset();
    DeixarFichaAoFechar();
    m_recusaNaDeclaracao.clear();
    m_fecharSemGravar = false;
    LimparArvore();
    m_grupoAtual.reset();
    // The list of a closed declaration has nothing more to show, and a click in its window would open
    // a sheet of whatever declaration is open next.
    m_pendencias.DescartarListaDoPainel();
    m_pendencias.Liberar();
    AtualizarTela();
    if (m_fachada)
        m_fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
}

void TFMPrincipal::DeixarFichaAoFechar()
{
    if (!m_fichaAtual)
        return;
    try {
        m_fichaAtual->Desativar();
    } catch (const ERepositorio &recusa) {
        if (!m_fecharSemGravar || !recusa.MantemDeclaracao())
            throw;
        TClasseStr::GravarLog(Configuracao(), std::string("EXCEÇÃO ---> ") + recusa.what());
    }
}

void TFMPrincipal::FecharAposErroDoRepositorio()
{
    // The store has just failed, so saving the sheet being left may fail again: that failure is
    // logged and the sheet is let go without saving, so that the window never stays half-closed.
    try {
        FecharDeclaracao();
        return;
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(Configuracao(), std::string("EXCEÇÃO ---> ") + erro.what());
    }
    if (m_fichaAtual)
        m_fichaAtual->SetModificado(false);
    try {
        FecharDeclaracao();
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(Configuracao(), std::string("EXCEÇÃO ---> ") + erro.what());
        m_declaracao.reset();
        LimparArvore();
        AtualizarTela();
    }
}

void TFMPrincipal::AtualizarTela()
{
    const bool aberta = DeclaracaoAberta();
    const bool completa = aberta && m_declaracao->GetCompleta();
    m_regioes.MostrarDeclaracao(aberta);
    m_barras.menuPreenchimento->menuAction()->setVisible(aberta);
    HabilitarComandosQuando(Comando::ComDeclaracaoAberta, aberta);
    for (QAction *acao :
         {m_barras.tbAnterior, m_barras.tbProximo, m_barras.tbTreeView, m_barras.miMostrarTreeView})
        Habilitar(acao, aberta);
    if (!aberta) {
        if (m_reaberta)
            MostrarDeclaracaoNoTitulo(*m_reaberta);
        else
            setWindowTitle(QString::fromUtf8(Produto) + ' ');
        m_regioes.EsvaziarTitulo();
        m_barras.menuFichas->clear();
        m_barras.menuFichas->menuAction()->setVisible(false);
        return;
    }
    // The caption names the model converted to, and keeps the item's letter.
    m_barras.miConverter->setText(QString::fromUtf8(completa ? "Con&verter Declaração para Simplificada"
                                                             : "Con&verter Declaração  para Completa"));
    m_barras.miCompleta->setVisible(completa);
    m_barras.miSimplificada->setVisible(!completa);
    Habilitar(m_barras.miCarneLeao, completa);
    MostrarDeclaracaoNoTitulo(*m_declaracao);
}

void TFMPrincipal::HabilitarComandos()
{
    std::shared_ptr<IIteratorIdDeclaracao> declaracoes
        = m_fachada ? m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracoes() : nullptr;
    const bool haDeclaracoes = declaracoes && declaracoes->Quantidade() > 0;
    HabilitarComandosQuando(Comando::ComDeclaracoes, haDeclaracoes);
}

void TFMPrincipal::AjustarMenusExercicio()
{
    m_comandos.AjustarMenusExercicio();
}

// The keys a person types on after "&Sim" are for the window the command opens once the declaration has
// closed: they wait for it, past a box the closing comes to first (the taxpayer's questions unanswered),
// which takes only the keys typed once it has been read.
bool TFMPrincipal::FecharPrimeiro(const std::string &acao, std::optional<TeclasAdiante> &teclasAdiante)
{
    if (!m_declaracao)
        return true;
    if (Mensagens().Confirmar(PerguntaFecharPrimeiro, {acao}) != ResultadoModal::Sim)
        return false;
    teclasAdiante.emplace(*this, TeclasAdiante::DaJanela::Nenhuma);
    if (!GuardarParaFechar(&*teclasAdiante)) {
        teclasAdiante.reset();
        return false;
    }
    AtivarDeclaracao(std::nullopt);
    teclasAdiante->SeguirParaAProximaJanela();
    return true;
}

void TFMPrincipal::tbtFecharClick()
{
    if (!m_declaracao || !GuardarParaFechar())
        return;
    const IdDeclaracao id = *m_declaracao;
    Declaracao *declaracao = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    const bool confirmado
        = FechamentoDeclaracao::ConfirmarSaldo(Mensagens(), declaracao->CalcularSaldoImposto());
    if (!confirmado)
        IrParaFichaDoFechamento(id.GetCompleta() ? ArvoreFichas::CalculoImposto : ArvoreFichas::Resumo);
    bool conferido = true;
    if (id.GetCompleta()) {
        const double diferenca = TClasseStr::TruncarDuasCasas(declaracao->CalcularRendimentosMenosDeducoes());
        conferido = FechamentoDeclaracao::ConferirDeducoes(Mensagens(), diferenca,
                                                           m_pendencias.VerificarPendencias(id));
        if (!conferido)
            IrParaFichaDoFechamento(ArvoreFichas::Pagamentos);
    }
    if (confirmado && conferido)
        AtivarDeclaracao(std::nullopt);
}

void TFMPrincipal::IrParaFichaDoFechamento(const std::string &titulo)
{
    QTreeWidgetItem *no = LocalizarFicha(titulo);
    if (no && FichaDoNo(no))
        MostrarNo(no);
    ObservarFoco(true);
}

void TFMPrincipal::ObservarFoco(bool observar)
{
    if (observar == ObservandoFoco() || (observar && m_encerrando))
        return;
    if (!observar) {
        disconnect(m_observacaoFoco);
        m_observacaoFoco = {};
        return;
    }
    m_observacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *novo) {
        GuardaExcecoes::Executar([this, novo] { ControleAtivoAlterado(novo); });
    });
}

TFMPrincipal::FocoSemObservacao::FocoSemObservacao(TFMPrincipal &janela)
    : m_janela(janela)
{
    m_janela.ObservarFoco(false);
}

TFMPrincipal::FocoSemObservacao::~FocoSemObservacao()
{
    m_janela.ObservarFoco(m_janela.DeclaracaoAberta());
}

TFMPrincipal::Reabertura::Reabertura(TFMPrincipal &janela, const IdDeclaracao &id)
    : m_janela(janela)
{
    m_janela.m_reaberta = id;
}

// Opened again or not (the work failed), the title says from now on what is open.
TFMPrincipal::Reabertura::~Reabertura()
{
    m_janela.m_reaberta.reset();
    if (!m_janela.DeclaracaoAberta())
        m_janela.AtualizarTela();
}

// A sheet without pending issues does not run the check again at every change of focus.
void TFMPrincipal::ControleAtivoAlterado(QWidget *controle)
{
    if (controle)
        TClasseStr::GravarLog(Configuracao(), controle->objectName().toStdString());
    if (!m_declaracao || !m_pendencias.ListaDoPainel() || !controle
        || !m_barras.miMostrarPendencias->isChecked())
        return;
    TFrameGenerico *selecionada = FichaDoNo(Arvore()->currentItem());
    if (!selecionada)
        return;
    const std::string &titulo = selecionada->GetNomeFicha();
    if (!m_fichaAtual || m_fichaAtual->GetNomeFicha() != titulo) {
        tbtPendenciasClick();
        return;
    }
    const QString tituloNaLista = QString::fromStdString(titulo);
    for (const TLabelLink *linha : m_pendencias.ListaDoPainel()->Linhas()) {
        if (linha->Texto() == tituloNaLista) {
            tbtPendenciasClick();
            return;
        }
    }
}

void TFMPrincipal::tbtPendenciasClick()
{
    FocoSemObservacao semObservacao(*this);
    CursorEspera espera;
    if (!m_declaracao)
        return;
    const IdDeclaracao id = *m_declaracao;
    m_pendencias.VerificarPendencias(id);
    if (m_barras.miMostrarPendencias->isChecked()) {
        MostrarPainelPendencias(0);
        m_pendencias.ColocarNoPainel(*m_regioes.DaDeclaracao().paPendencias,
                                     m_pendencias.MostrarPendencias(id, this, true));
    } else {
        m_pendencias.MostrarPendencias(id, this, false);
    }
    if (TFrameGenerico *ficha = FichaDoNo(Arvore()->currentItem()))
        ficha->Atualizar();
}

void TFMPrincipal::MostrarPainelPendencias(int altura)
{
    m_regioes.MostrarPainel(RegioesPrincipal::Painel::Pendencias,
                            {m_barras.miMostrarPendencias, m_barras.tbMostrarPendencia}, altura);
}

void TFMPrincipal::LimparArvore()
{
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    m_arvore.Limpar();
}

void TFMPrincipal::MontarArvoreFichas()
{
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    // The tree is filled in its place.
    Arvore();
    m_arvore.Montar(m_declaracao && m_declaracao->GetCompleta(), *m_servicos.catalogo, ContextoDasFichas(),
                    [this](TFrameGenerico &ficha) { LigarFicha(ficha); });
}

// What the sheets of the tree work with, from the moment they are made.
ContextoFicha TFMPrincipal::ContextoDasFichas() const
{
    return {FachadaDoPrograma(), Configuracao(), Escolhas(), Mensagens()};
}

// A sheet the catalogue keeps may stand at several nodes: it is heard once.
void TFMPrincipal::LigarFicha(TFrameGenerico &ficha)
{
    connect(&ficha, &TFrameGenerico::AlteracaoAvisada, this, &TFMPrincipal::AoAvisarAlteracao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::ConversaoPedida, this, &TFMPrincipal::AoPedirConversao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::ImportacaoPedida, this, &TFMPrincipal::AoPedirImportacao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::CalculadoraPedida, this, &TFMPrincipal::AbrirCalculadora,
            Qt::UniqueConnection);
}

void TFMPrincipal::AoAvisarAlteracao()
{
    ControleAtivoAlterado(QApplication::focusWidget());
}

// The conversion frees the sheet that asked for it: it waits until the sheet's work is over.
void TFMPrincipal::AoPedirConversao()
{
    QTimer::singleShot(0, this, [this] { GuardaExcecoes::Executar([this] { miConverterClick(); }); });
}

void TFMPrincipal::TreeViewChange(QTreeWidgetItem *no)
{
    if (QTreeWidgetItem *ficha = m_arvore.FichaDesde(no))
        MostrarNo(ficha);
}

// The sheet shown is left before the node is highlighted: a save the store refuses keeps it shown, its own
// node highlighted in the tree (the arrows may have moved the highlight already).
void TFMPrincipal::MostrarNo(QTreeWidgetItem *no, Teclado teclado)
{
    try {
        TrocarFichaAtual(FichaDoNo(no));
    } catch (...) {
        RealcarNo(m_noAtual);
        throw;
    }
    RealcarNo(no);
    AtualizarGrupo(no->parent());
    HabilitarAnteriorProximo(no);
    AtivarFichaDoNo(no, teclado);
}

void TFMPrincipal::RealcarNo(QTreeWidgetItem *no)
{
    m_noAtual = no;
    QSignalBlocker semMudanca(Arvore());
    Arvore()->setCurrentItem(no);
}

// The sheet shown is left whatever node is shown next, its own too (or another node of the same sheet,
// as a rural sheet's of the other place): what was typed is stored before the sheet loads again.
void TFMPrincipal::TrocarFichaAtual(TFrameGenerico *ficha)
{
    if (m_fichaAtual)
        DeixarFicha(*m_fichaAtual);
    m_fichaAtual = ficha;
}

void TFMPrincipal::DeixarFicha(TFrameGenerico &ficha)
{
    ficha.Desativar();
    SeguirNomeGuardado();
}

bool TFMPrincipal::GuardarParaFechar(TeclasAdiante *trabalho)
{
    m_fecharSemGravar = false;
    if (!m_declaracao)
        return true;
    const QPointer<QWidget> campo = m_fichaAtual ? m_fichaAtual->CampoComFoco() : nullptr;
    try {
        // The question that follows tells a refusal of this storing: no box of its own before it (the
        // field left on the way saves, and is refused, too).
        const QScopedValueRollback guardando(m_guardandoParaFechar, true);
        GuardarFichaAtual();
    } catch (const ERepositorio &recusa) {
        if (!recusa.MantemDeclaracao())
            throw;
        m_recusaNaDeclaracao = recusa.what();
        m_gravacaoRecusada = m_recusaNaDeclaracao;
    }
    return m_recusaNaDeclaracao.empty() || FecharSemGravar(campo, trabalho);
}

// Kept open, the declaration gives the keyboard back to the field the person was in.
bool TFMPrincipal::FecharSemGravar(QWidget *campo, TeclasAdiante *trabalho)
{
    const IdDeclaracao id = *m_declaracao;
    const TMsgErro pergunta = trabalho ? trabalho->CaixasDoFim(Mensagens()) : Mensagens();
    if (!FechamentoDeclaracao::FecharSemGravar(pergunta, Mensagens(), m_recusaNaDeclaracao, [this, &id] {
            return GravacaoCopia::GuardarDaMemoria(m_fachada, Configuracao(), Mensagens(), id);
        })) {
        if (m_fichaAtual)
            m_fichaAtual->VoltarAoCampo(campo);
        return false;
    }
    // Closed without saving again what was refused.
    m_fecharSemGravar = true;
    if (m_fichaAtual)
        m_fichaAtual->SetModificado(false);
    return true;
}

void TFMPrincipal::GuardarFichaAtual()
{
    if (!m_declaracao || !m_fichaAtual)
        return;
    m_fichaAtual->Guardar();
    SeguirNomeGuardado();
}

// The identification sheet stores the name in the declaration's own key when it is left: the window's
// copy of the key, and the title that shows it, take the stored name then.
void TFMPrincipal::SeguirNomeGuardado()
{
    if (!m_declaracao || !m_fachada)
        return;
    const Declaracao *declaracao
        = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*m_declaracao);
    if (!declaracao || declaracao->GetIdDeclaracao().GetNome() == m_declaracao->GetNome())
        return;
    m_declaracao->SetNome(declaracao->GetIdDeclaracao().GetNome());
    MostrarDeclaracaoNoTitulo(*m_declaracao);
}

void TFMPrincipal::MostrarDeclaracaoNoTitulo(const IdDeclaracao &id)
{
    setWindowTitle(
        QString::fromStdString(std::string(Produto) + " - " + id.GetCPFFormatado() + " - " + id.GetNome()));
}

void TFMPrincipal::AtivarFichaDoNo(QTreeWidgetItem *no, Teclado teclado)
{
    TFrameGenerico *ficha = FichaDoNo(no);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(LocalDoNo(no));
    if (teclado == Teclado::NaFicha)
        ficha->Ativar(m_regioes.DaDeclaracao().areaFichas, *m_declaracao);
    else
        ficha->Exibir(m_regioes.DaDeclaracao().areaFichas, *m_declaracao);
    // A sheet may retitle itself while loading.
    MostrarTitulo(ficha->GetNomeFicha());
    // Help asked from the tree tells about the sheet shown (whose topic may follow the model loaded).
    AjudaZirk::DefinirContexto(Arvore(), AjudaZirk::ContextoDe(ficha));
}

void TFMPrincipal::AtualizarGrupo(QTreeWidgetItem *grupo)
{
    if (m_grupoAtual && *m_grupoAtual == grupo)
        return;
    m_grupoAtual = grupo;
    ReconstruirMenuFichas();
}

void TFMPrincipal::ReconstruirMenuFichas()
{
    QMenu *menu = m_barras.menuFichas;
    menu->clear();
    QTreeWidgetItem *grupo = *m_grupoAtual;
    if (!grupo) {
        menu->menuAction()->setVisible(false);
        return;
    }
    for (int i = 0; i < grupo->childCount(); ++i)
        ItemDeNavegacao(menu, grupo->child(i));
    if (grupo->childCount() < 10 && Configuracao().GetMostraAcessibilidade()) {
        QAction *voltar = menu->addAction(QString::fromUtf8(VoltarParaInicio));
        connect(voltar, &QAction::triggered, this,
                [this] { GuardaExcecoes::Executar([this] { MenuNavegacaoVoltarClick(); }); });
    }
    menu->menuAction()->setVisible(true);
}

QAction *TFMPrincipal::ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no)
{
    // The items show the node texts as they are: no accelerators.
    QAction *item = menu->addAction(QString(no->text(0)).replace('&', "&&"));
    connect(item, &QAction::triggered, this,
            [this, no] { GuardaExcecoes::Executar([this, no] { MenuNavegacaoClick(no); }); });
    return item;
}

void TFMPrincipal::HabilitarAnteriorProximo(const QTreeWidgetItem *no)
{
    m_barras.tbAnterior->setEnabled(true);
    m_barras.tbProximo->setEnabled(true);
    const int indice = m_arvore.Indice(no);
    if (indice == 1)
        m_barras.tbAnterior->setEnabled(false);
    else if (indice == static_cast<int>(m_arvore.Ordem().size()) - 1)
        m_barras.tbProximo->setEnabled(false);
}

void TFMPrincipal::MostrarTitulo(const std::string &texto)
{
    m_regioes.MostrarTitulo(texto);
}

// A group node leads to the first sheet after it.
void TFMPrincipal::IrParaFicha(const std::string &texto)
{
    TreeViewChange(LocalizarNo(texto));
}

void TFMPrincipal::VoltarTopo()
{
    TreeViewChange(m_arvore.Ordem().empty() ? nullptr : m_arvore.Ordem().front());
}

void TFMPrincipal::tbAnteriorClick()
{
    if (QTreeWidgetItem *no = m_arvore.FichaAnterior())
        MostrarNo(no);
}

void TFMPrincipal::tbProximoClick()
{
    if (QTreeWidgetItem *no = m_arvore.FichaSeguinte())
        MostrarNo(no);
}

// A press on the lower right of the button lists the nodes before (after) the selected one.
bool TFMPrincipal::ListarSeNaSeta(int x, int y, bool anteriores)
{
    if (x < 15 || y < 18)
        return false;
    ListarNavegacao(anteriores);
    return true;
}

void TFMPrincipal::ListarNavegacao(bool anteriores)
{
    QMenu *menu = m_barras.menuNavegacao;
    menu->clear();
    for (QTreeWidgetItem *no : m_arvore.NosDeNavegacao(anteriores))
        ItemDeNavegacao(menu, no);
}

void TFMPrincipal::MenuNavegacaoClick(QTreeWidgetItem *no)
{
    TreeViewChange(no);
}

// A failure of the handler itself is logged and goes no further: it would come back here.
bool TFMPrincipal::ExcecaoDoPrograma(QEvent *evento)
{
    if (evento->type() != EventoExcecao::Tipo)
        return false;
    evento->accept();
    try {
        ApplicationEventsException(static_cast<EventoExcecao *>(evento)->Excecao());
    } catch (const std::exception &falha) {
        TClasseStr::GravarLog(Configuracao(), std::string("EXCEÇÃO ---> ") + falha.what());
    } catch (...) {
        TClasseStr::GravarLog(Configuracao(), "EXCEÇÃO ---> ");
    }
    return true;
}

// The help asked anywhere in the program opens from the program's folder.
bool TFMPrincipal::AjudaDoPrograma(QEvent *evento)
{
    if (evento->type() != EventoAjuda::Tipo)
        return false;
    evento->accept();
    AjudaZirk::AbrirArquivo(AjudaZirk::CaminhoArquivo(Configuracao()),
                            static_cast<EventoAjuda *>(evento)->Contexto(), Mensagens());
    return true;
}

// What the window asks of every event of the application, in this order: each takes the event or lets it
// go on to the next.
std::vector<GanchoDeEventos> TFMPrincipal::Ganchos()
{
    return {
        [this](QObject &, QEvent &evento) { return ExcecaoDoPrograma(&evento); },
        [this](QObject &, QEvent &evento) { return AjudaDoPrograma(&evento); },
        [](QObject &objeto, QEvent &evento) { return DesfazerPeloAlt(objeto, evento); },
        [this](QObject &objeto, QEvent &evento) { return m_teclas.TeclaDaJanela(&objeto, &evento); },
        [this](QObject &, QEvent &evento) { return AjudaZirk::AjudaDoMenu(*this, &evento); },
        [this](QObject &objeto, QEvent &evento) { return m_comandos.AtalhoDaJanela(&objeto, &evento); },
        [this](QObject &objeto, QEvent &evento) { return FocoNaArvore(objeto, evento); },
        [this](QObject &objeto, QEvent &evento) { return ToqueNaJanela(objeto, evento); },
        [this](QObject &objeto, QEvent &evento) { return CliqueNaNavegacao(objeto, evento); },
    };
}

// Only watches: the focus goes on into the tree.
bool TFMPrincipal::FocoNaArvore(const QObject &objeto, const QEvent &evento)
{
    if (m_arvore.EhOControle(&objeto) && evento.type() == QEvent::FocusIn)
        tvTreeViewEnter();
    return false;
}

// Only watches: a key or a click in the window is the person acting again after a refused save.
bool TFMPrincipal::ToqueNaJanela(const QObject &objeto, const QEvent &evento)
{
    if ((evento.type() == QEvent::KeyPress || evento.type() == QEvent::MouseButtonPress)
        && objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == this)
        m_gravacaoRecusada.clear();
    return false;
}

// A press on the arrow of "previous" or "next" lists the sheets that way; elsewhere the button has it.
bool TFMPrincipal::CliqueNaNavegacao(QObject &objeto, const QEvent &evento)
{
    if (evento.type() != QEvent::MouseButtonPress)
        return false;
    auto *botao = qobject_cast<QWidget *>(&objeto);
    if (!botao || !botao->isEnabled())
        return false;
    const QPoint ponto = static_cast<const QMouseEvent &>(evento).position().toPoint();
    bool listou = false;
    GuardaExcecoes::Executar([&] {
        if (botao == m_barras.tbNavegacao->widgetForAction(m_barras.tbAnterior))
            listou = tbAnteriorMouseDown(ponto.x(), ponto.y());
        else if (botao == m_barras.tbNavegacao->widgetForAction(m_barras.tbProximo))
            listou = tbProximoMouseDown(ponto.x(), ponto.y());
    });
    if (!listou)
        return false;
    m_barras.menuNavegacao->popup(botao->mapToGlobal(QPoint(0, botao->height())));
    return true;
}

void TFMPrincipal::miMostrarTreeViewClick(bool doBotao)
{
    // Each control has toggled itself; the other one still tells how the tree was.
    const bool mostrada
        = doBotao ? m_barras.miMostrarTreeView->isChecked() : m_barras.tbTreeView->isChecked();
    if (!mostrada) {
        MostrarRelacaoFichas(0);
        return;
    }
    const bool esconder = Mensagens().PerguntarOKCancelar(PerguntaEsconderArvore) == ResultadoModal::Ok;
    // Cancelled, the tree stays as it was and the toggled control is checked again.
    MostrarRelacaoFichas(esconder ? -1 : 0);
}

void TFMPrincipal::MostrarRelacaoFichas(int largura)
{
    m_regioes.MostrarPainel(RegioesPrincipal::Painel::Arvore,
                            {m_barras.miMostrarTreeView, m_barras.tbTreeView}, largura);
}

void TFMPrincipal::tvTreeViewEnter()
{
    if (QTreeWidgetItem *no = Arvore()->currentItem())
        TClasseStr::GravarLog(Configuracao(),
                              "OnEnter do tree-view - Item selecionado: " + no->text(0).toStdString());
}

void TFMPrincipal::MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia)
{
    FocoSemObservacao semObservacao(*this);
    MostrarCampoPendente(id, pendencia);
}

void TFMPrincipal::MostrarCampoPendente(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // The field being typed runs its exit handling as its sheet is left below (the focus taken to the
    // sheet, as a person leaving the field takes it); no other field is entered on the way, whose own
    // check would speak of a value nobody typed.
    if (!DeclaracaoAberta())
        AtivarDeclaracao(id);
    QTreeWidgetItem *no = LocalizarFicha(pendencia.Ficha);
    TFrameGenerico *ficha = no ? FichaDoNo(no) : nullptr;
    if (!ficha)
        return;
    try {
        TrocarFichaAtual(ficha);
    } catch (...) {
        RealcarNo(m_noAtual);
        throw;
    }
    RealcarNo(no);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(LocalDoNo(no));
    ficha->AtivarPendencia(m_regioes.DaDeclaracao().areaFichas, *m_declaracao, pendencia);
    MostrarTitulo(ficha->GetNomeFicha());
}

void TFMPrincipal::ApplicationEventsException(const std::exception &excecao)
{
    const std::string mensagem = excecao.what();
    if (const auto *repositorio = dynamic_cast<const ERepositorio *>(&excecao)) {
        // A save refused for the files alone leaves the declaration open with what was typed, which the
        // person may still read; a closing under way goes on. A declaration that was never opened (the
        // store refused it) is not told as closed.
        const bool aberta = DeclaracaoAberta() || m_reaberta;
        const bool mantida = repositorio->MantemDeclaracao() && DeclaracaoAberta();
        if (!mantida || (mensagem != m_gravacaoRecusada && !m_guardandoParaFechar))
            Mensagens().MostrarErro("%s", {mensagem});
        m_gravacaoRecusada = mantida ? mensagem : std::string();
        if (mantida)
            m_recusaNaDeclaracao = mensagem;
        if (!mantida) {
            FecharAposErroDoRepositorio();
            if (aberta)
                Mensagens().MostrarAviso("A declaração atual foi fechada.");
        }
    } else if (dynamic_cast<const EInOutBasesError *>(&excecao)) {
        Mensagens().MostrarErro("Arquivo corrompido: %s", {mensagem});
        // The program ends once the message is closed: without the tables nothing can go on.
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (dynamic_cast<const EAvisoZirk *>(&excecao) && !mensagem.empty()) {
        Mensagens().MostrarAviso("%s", {mensagem});
    } else if ((dynamic_cast<const Ezirk *>(&excecao) || dynamic_cast<const EInvalido *>(&excecao))
               && !mensagem.empty()) {
        // A rule of the declaration or a refused value speaks to the user: it is always shown.
        Mensagens().MostrarErro("%s", {mensagem});
    } else if (!mensagem.empty() && Configuracao().GetExcecao()) {
        Mensagens().MostrarErro("Mensagem de exceção não tratada :%l--> %s", {mensagem});
    }
    TClasseStr::GravarLog(Configuracao(), "EXCEÇÃO ---> " + mensagem);
}

void TFMPrincipal::RestaurarJanela()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace zirk
