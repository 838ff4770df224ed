#include "gui/TFMPrincipal.h"

#include "gui/AjudaZirk.h"
#include "gui/ArvoreFichas.h"
#include "gui/CatalogoFichas.h"
#include "gui/CursorEspera.h"
#include "gui/FechamentoDeclaracao.h"
#include "gui/FmPendenciaU.h"
#include "gui/GuardaExcecoes.h"
#include "gui/Produto.h"
#include "gui/TfrAcessibilidade.h"
#include "gui/TfrSelecaoACB.h"
#include "gui/avisos/AvisosPrograma.h"
#include "gui/avisos/TfmAvisoTeste.h"
#include "gui/avisos/TfmMostraQuadroAberturaFicha.h"
#include "gui/avisos/TfmSobre.h"
#include "gui/fichas/TfrWizardComprovante.h"
#include "gui/impressao/TfrImpressao.h"
#include "gui/operations/FMImportacaoCarneLeao.h"
#include "gui/operations/FMImportacaoGanhoCapital.h"
#include "gui/operations/RestauracaoDaCopia.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfmNovaDeclaracao.h"
#include "gui/operations/TfrExcluir.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrImpressaoDarfMulta.h"
#include "gui/operations/TfrImpressaoRecibo.h"
#include "gui/operations/TfrTransmitirDeclaracao.h"
#include "model/common/ERepositorio.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/TIni.h"
#include "model/common/TMsgErro.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/IIteratorIdDeclaracao.h"
#include "operations/declarations/Conversao.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/recibo/TfrImpressaoReciboRB.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace zirk {

namespace {

// The commands' keys belong to the window everywhere in it: Ctrl+A opens a declaration, also in a
// text field, which would otherwise take the key to select its text. True when the field is kept
// from the key.
bool AtalhoDaJanela(const QWidget &janela, QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType()
        || static_cast<QWidget *>(objeto)->window() != &janela)
        return false;
    const QKeySequence sequencia(static_cast<QKeyEvent *>(evento)->keyCombination());
    for (const QAction *acao : janela.findChildren<QAction *>())
        if (acao->isEnabled() && !acao->shortcut().isEmpty() && acao->shortcut() == sequencia) {
            evento->ignore();
            return true;
        }
    return false;
}

// A command's dialogs may close one inside the other at once (the model's choice inside the new
// declaration's form): the window manager then hands the keyboard to a dialog already gone, and to no
// window of the program, and the keys typed next are lost. The window asks for the keyboard back once
// no dialog or menu of the program is open.
void RetomarTeclado(QWidget &janela)
{
    if (janela.isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        janela.activateWindow();
}

TFMPrincipal *JanelaDoPrograma = nullptr;

FonteFachada &FonteDoPrograma()
{
    static FonteFachada fonte;
    return fonte;
}

constexpr int ContextoAjudaTela = 15505;
constexpr const char *VoltarParaInicio = "Voltar para o início";
constexpr const char *PerguntaEsconderArvore
    = "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones "
      "da barra de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o "
      "botão%lCancelar ou, após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de "
      "fichas.";

// The colour of the desktop background behind the sheet titles, and the light yellow background
// shown while no declaration is open.
const QColor CorTitulo(0x3a, 0x6e, 0xa5);
const QColor CorFundoImagem(0xff, 0xff, 0xe1);

// The navigation menus caption items with the node texts as they are: no accelerators.
QString SemAceleradores(const QString &texto)
{
    return QString(texto).replace('&', "&&");
}

std::vector<QTreeWidgetItem *> Irmaos(QTreeWidgetItem *no)
{
    std::vector<QTreeWidgetItem *> irmaos;
    if (QTreeWidgetItem *pai = no->parent()) {
        for (int i = 0; i < pai->childCount(); ++i)
            irmaos.push_back(pai->child(i));
        return irmaos;
    }
    QTreeWidget *arvore = no->treeWidget();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        irmaos.push_back(arvore->topLevelItem(i));
    return irmaos;
}

QWidget *Painel(const char *nome, const QColor &cor)
{
    auto *painel = new QWidget;
    painel->setObjectName(nome);
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, cor);
    painel->setPalette(paleta);
    return painel;
}

} // namespace

TFMPrincipal::TFMPrincipal(QWidget *pai)
    : QMainWindow(pai)
    , m_barras(*this)
{
    JanelaDoPrograma = this;
    // The accessibility boxes, shared by the whole program, go with the main window.
    TfrAcessibilidade::SetDono(this);
    TfrSelecaoACB::SetDono(this);
    setObjectName("FMPrincipal");
    AplicarConfiguracaoRegional();
    MontarRegioes();
    LigarComandos();
    LigarNavegacao();
    LigarImportacaoDasFichas();
    LigarImpressaoDoRecibo();
    GuardaExcecoes::InstalarTratador([this](const std::exception &e) { ApplicationEventsException(e); });
    // Key preview: the window sees the keys of its controls first. Being the application's filter it
    // also sees the tree's focus and the navigation buttons' clicks; a second filter on those
    // controls would handle each of their events twice.
    qApp->installEventFilter(this);
    resize(1000, 700);
    GuardaExcecoes::Executar([this] { FormCreate(); });
}

TFMPrincipal::~TFMPrincipal()
{
    qApp->removeEventFilter(this);
    ObservarFoco(false);
    // The pending-issue window follows its issues through this window.
    FmPendenciaU::Liberar();
    // The tree's sheets lie in the sheet area; they leave it before the window's children go.
    LimparArvore();
    if (JanelaDoPrograma != this)
        return;
    TFrameGenerico::SetExecutorImportacao(nullptr);
    ResultadoTransmissao::InstalarImpressao(nullptr);
    GuardaExcecoes::InstalarTratador(nullptr);
    JanelaDoPrograma = nullptr;
}

void TFMPrincipal::SetFonteFachada(FonteFachada fonte)
{
    FonteDoPrograma() = std::move(fonte);
}

std::shared_ptr<IFachadaZirk> TFMPrincipal::FachadaDoPrograma() const
{
    return m_fachada ? m_fachada : FonteDoPrograma()();
}

// The group a node stands in: for the rural sheets, the place they serve there.
std::string TFMPrincipal::LocalDoNo(const QTreeWidgetItem *no)
{
    if (!no || !no->parent())
        return ArvoreFichas::Brasil;
    return no->parent()->text(0).toStdString();
}

void TFMPrincipal::MontarRegioes()
{
    m_pFundoImagem = Painel("pFundoImagem", CorFundoImagem);
    m_fundos = new QStackedWidget(this);
    m_fundos->addWidget(m_pFundoImagem);
    m_fundos->addWidget(MontarFundoPrincipal());
    setCentralWidget(m_fundos);
}

QWidget *TFMPrincipal::MontarFundoPrincipal()
{
    auto *fundo = new QWidget;
    fundo->setObjectName("pFundoPrincipal");
    m_tvTreeView = new QTreeWidget;
    m_tvTreeView->setObjectName("tvTreeView");
    m_tvTreeView->header()->hide();
    // Long node texts scroll sideways instead of being cut short in the narrow panel.
    m_tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tvTreeView->header()->setStretchLastSection(false);
    m_tvTreeView->setIndentation(19);
    m_tvTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvTreeView->setMouseTracking(true); // hot tracking
    m_pSelecaoFichas = new QWidget;
    m_pSelecaoFichas->setObjectName("pSelecaoFichas");
    auto *layoutArvore = new QVBoxLayout(m_pSelecaoFichas);
    layoutArvore->setContentsMargins(0, 0, 0, 0);
    layoutArvore->addWidget(m_tvTreeView);
    m_splitterPrincipal = new QSplitter(Qt::Horizontal);
    m_splitterPrincipal->setObjectName("splitterPrincipal");
    m_splitterPrincipal->setChildrenCollapsible(false);
    m_splitterPrincipal->addWidget(m_pSelecaoFichas);
    m_splitterPrincipal->addWidget(MontarLadoConteudo());
    m_splitterPrincipal->setStretchFactor(1, 1);
    m_splitterPrincipal->setSizes({LarguraArvore, 800});
    auto *layout = new QVBoxLayout(fundo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitterPrincipal);
    return fundo;
}

QWidget *TFMPrincipal::MontarLadoConteudo()
{
    m_pFundoLadoConteudo = new QFrame;
    m_pFundoLadoConteudo->setObjectName("pFundoLadoConteudo");
    m_pTitulo = new QLabel;
    m_pTitulo->setObjectName("pTitulo");
    m_pTitulo->setMinimumHeight(21);
    m_pTitulo->setContentsMargins(6, 1, 6, 1);
    QFont fonte("Arial");
    fonte.setPixelSize(16);
    fonte.setBold(true);
    m_pTitulo->setFont(fonte);
    m_pFichas = new QScrollArea;
    m_pFichas->setObjectName("pFichas");
    m_pFichas->setWidgetResizable(true);
    m_pFichas->setFrameShape(QFrame::NoFrame);
    m_areaFichas = new QWidget;
    m_areaFichas->setObjectName("areaFichas");
    auto *layoutFichas = new QVBoxLayout(m_areaFichas);
    layoutFichas->setContentsMargins(0, 0, 0, 0);
    m_pFichas->setWidget(m_areaFichas);
    m_paPendencias = Painel("paPendencias", Qt::white);
    m_paPendencias->setMinimumHeight(140);
    auto *layoutPendencias = new QVBoxLayout(m_paPendencias);
    layoutPendencias->setContentsMargins(0, 0, 0, 0);
    m_paPendencias->hide(); // the pending-issue panel is optional
    m_splitterPendencia = new QSplitter(Qt::Vertical);
    m_splitterPendencia->setObjectName("SplitterPendencia");
    m_splitterPendencia->addWidget(m_pFichas);
    m_splitterPendencia->addWidget(m_paPendencias);
    m_splitterPendencia->setStretchFactor(0, 1);
    auto *layout = new QVBoxLayout(m_pFundoLadoConteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTitulo);
    layout->addWidget(m_splitterPendencia, 1);
    return m_pFundoLadoConteudo;
}

template<class Acao> void TFMPrincipal::Ligar(QAction *acao, Acao acaoProtegida)
{
    m_comandosLigados.insert(acao);
    connect(acao, &QAction::triggered, this, [acaoProtegida] { GuardaExcecoes::Executar(acaoProtegida); });
}

const std::vector<TFMPrincipal::Comando> &TFMPrincipal::Comandos()
{
    static const std::vector<Comando> comandos = {
        {{"tbtNova", "miNova"}, "criar uma nova declaração", Comando::Sempre, &TfmNovaDeclaracao::Comando},
        {{"tbtAbrir", "miAbrir"},
         "abrir uma declaração",
         Comando::ComDeclaracoes,
         &TfmAbrirDeclaracao::Comando},
        {{"miExcluir"}, "excluir uma declaração", Comando::ComDeclaracoes, &TfrExcluir::Comando},
        {{"tbtPreparar", "miPreparar"},
         "gravar uma declaração",
         Comando::ComDeclaracoes,
         &TfmGravarDeclaracao::Comando},
        {{"tbtFechar", "miFechar"}, nullptr, Comando::ComDeclaracaoAberta, &TFMPrincipal::tbtFecharClick},
        {{"tbtPendencias", "miPendencias"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         &TFMPrincipal::tbtPendenciasClick},
        {{"miConverter"}, nullptr, Comando::ComDeclaracaoAberta, &TFMPrincipal::miConverterClick},
        {{"miComprovante"}, nullptr, Comando::ComDeclaracaoAberta, &TfrWizardComprovante::Comando},
        {{"miPrintDeclaracao", "popDeclaracao"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::Declaracao);
         }},
        {{"miPrintDarf", "popDarf"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::Darf);
         }},
        {{"miPrintDarfBarras", "popDarfBarras"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::DarfCodigoBarras);
         }},
        {{"miPrintRecibo", "popRecibo"}, nullptr, Comando::Sempre, &TfrImpressaoRecibo::Comando},
        {{"miDarfdemultaporentregaematraso", "popDarfdeMultaporAtrasonaEntrega"},
         nullptr,
         Comando::Sempre,
         &TfrImpressaoDarfMulta::Comando},
        {{"miTutorial", "tbTutorial"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &) {
             FmTutorialU::MostrarTutorial();
         }},
        {{"miMurbinho", "tbMurbinho"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fmMurbinho::MostrarMurbinho(&janela);
         }},
        {{"mi80Anos", "tb80Anos"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fm80Anos::Mostrar80Anos(&janela);
         }},
        {{"MemriadaReceitaFederaldoBrasil1", "tbMemoria"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             FrPrincipalMemoria::MostrarMemoria(&janela);
         }},
        {{"miSobre"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             Sobreu::MostrarSobre("1.0", &janela);
         }},
        {{"miMostrarQuadroAberturaFicha"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarQuadroAberturaFichaClick},
        {{"miMostrarInformaesdeAcessibilidade"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick},
        {{"miMostrarAnimacaoAbertura"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarAnimacaoAberturaClick},
        {{"tbtCalculadora", "miCalculadora"}, nullptr, Comando::Sempre, &TFMPrincipal::tbtCalculadoraClick},
        {{"tbtInternet", "MiInternet"},
         "transmitir declaração via Internet",
         Comando::Sempre,
         &TfrTransmitirDeclaracao::Comando},
        {{"miImportarExercAnterior"},
         "Importar dados de uma declaração do ano anterior",
         Comando::Sempre,
         &TfrImpExercAnterior::Comando},
        {{"miGravar"}, "fazer a cópia de segurança", Comando::ComDeclaracoes, &TfmGravarCopia::Comando},
        {{"miRestaurar"}, "restaurar a cópia de segurança", Comando::Sempre, &RestauracaoDaCopia::Comando},
        {{"miCarneLeao"}, nullptr, Comando::ComDeclaracaoAberta, &FMImportacaoCarneLeao::Comando},
        {{"miImportarGC"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoGanhoCapital);
         }},
        {{"miImportarME"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoMoedaEstrangeira);
         }},
    };
    return comandos;
}

void TFMPrincipal::miMostrarQuadroAberturaFichaClick()
{
    TfmMostraQuadroAberturaFicha::Mostrar(TIni::Create(), AcaoDe("miMostrarQuadroAberturaFicha"), this);
}

void TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick()
{
    AlternarPreferencia("miMostrarInformaesdeAcessibilidade", &TIni::SetMostraAcessibilidade,
                        &TIni::GetMostraAcessibilidade);
    // "Voltar para o início" follows the preference at once.
    if (m_grupoAtual)
        ReconstruirMenuFichas();
}

void TFMPrincipal::miMostrarAnimacaoAberturaClick()
{
    AlternarPreferencia("miMostrarAnimacaoAbertura", &TIni::SetMostraAnimacaoAbertura,
                        &TIni::GetMostraAnimacaoAbertura);
}

void TFMPrincipal::AlternarPreferencia(const char *item, void (TIni::*gravar)(bool),
                                       bool (TIni::*ler)() const)
{
    QAction *acao = AcaoDe(item);
    TIni &ini = TIni::Create();
    // A checkable item has already turned its mark when its command runs; the mark it had is the
    // opposite, so the stored value is the mark as it is now. The mark is set again from the file
    // even when writing failed.
    const bool desejado = acao->isChecked();
    try {
        (ini.*gravar)(desejado);
    } catch (...) {
        acao->setChecked((ini.*ler)());
        throw;
    }
    acao->setChecked((ini.*ler)());
}

void TFMPrincipal::ExecutarComando(const Comando &comando)
{
    if (comando.fecharPrimeiro && !FecharPrimeiro(comando.fecharPrimeiro))
        return;
    comando.executar(*this);
    RetomarTeclado(*this);
}

void TFMPrincipal::HabilitarComandosQuando(Comando::Quando quando, bool habilitado)
{
    for (const Comando &comando : Comandos()) {
        if (comando.quando != quando)
            continue;
        for (const char *nome : comando.acoes)
            Habilitar(nome, habilitado);
    }
}

void TFMPrincipal::LigarComandos()
{
    connect(m_barras.Sairdoprograma1, &QAction::triggered, this, &QWidget::close);
    Ligar(m_barras.tbTreeView, [this] { miMostrarTreeViewClick(true); });
    Ligar(m_barras.miMostrarTreeView, [this] { miMostrarTreeViewClick(false); });
    m_barras.tbTreeView->setChecked(true);
    m_barras.miMostrarTreeView->setChecked(true);
    LigarIdasAFichas();
    for (const Comando &comando : Comandos()) {
        for (const char *nome : comando.acoes)
            Ligar(AcaoDe(nome), [this, &comando] { ExecutarComando(comando); });
    }
    HabilitarComandosQuando(Comando::Sempre, true);
    LigarMenuImpressao();
    LigarAjuda();
}

// The print submenu and the print button open the print menu, whose receipt and fine DARF need no
// stored declaration: both stay enabled.
void TFMPrincipal::LigarMenuImpressao()
{
    for (QAction *abre : {AcaoDe("miImprimir"), m_barras.tbtImprimir}) {
        m_comandosLigados.insert(abre);
        Habilitar(abre, true);
    }
}

void TFMPrincipal::LigarAjuda()
{
    Ligar(m_barras.tbtHelp, [this] { tbtHelpClick(); });
    Habilitar(m_barras.tbtHelp, true);
    const std::pair<const char *, int> fixas[] = {
        {"miHelpConteudo", AjudaZirk::Conteudo},
        {"miHelpInstrucoes", AjudaZirk::Instrucoes},
        {"Comofazerpara2", AjudaZirk::ComoFazer},
        {"miErrosFrequentes", AjudaZirk::ErrosFrequentes},
        {"miFaq", AjudaZirk::PerguntasFrequentes},
        {"InformaessobreAcessibilidade1", AjudaZirk::Acessibilidade},
        {"miOutros", AjudaZirk::OutrosProgramas},
    };
    for (const auto &[nome, contexto] : fixas) {
        Ligar(AcaoDe(nome), [contexto = contexto] { AjudaZirk::Abrir(contexto); });
        Habilitar(nome, true);
    }
}

void TFMPrincipal::tbtHelpClick()
{
    AjudaZirk::AbrirDe(QApplication::focusWidget());
}

// The help key on an item of an open menu of the window opens the item's help; the menus close first.
// The window system gives the key to the window under the menu, offering it to the shortcuts first:
// while a menu of the window is open the key is the menu's, never the help button's shortcut nor the
// help of the control that keeps the window's focus.
bool TFMPrincipal::AjudaDoMenu(QObject *, QEvent *evento)
{
    if ((evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_F1)
        return false;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const QObject *dono = menu;
    while (dono && dono != this)
        dono = dono->parent();
    if (!dono)
        return false;
    if (evento->type() == QEvent::ShortcutOverride) {
        evento->accept();
        return true;
    }
    const int contexto = AjudaZirk::ContextoDoItem(menu->activeAction());
    while (QWidget *aberto = QApplication::activePopupWidget())
        aberto->close();
    QTimer::singleShot(0, this,
                       [contexto] { GuardaExcecoes::Executar([contexto] { AjudaZirk::Abrir(contexto); }); });
    return true;
}

void TFMPrincipal::AplicarConfiguracaoRegional()
{
    // The Brazilian locale gives ',' for decimals, '.' for thousands, "R$" before the amount and
    // dates as "dd/MM/yyyy"; the program's own formatting follows the same rules.
    QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    brasil.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(brasil);
}

bool TFMPrincipal::TeclaDaJanela(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType() || m_entregandoTab)
        return false;
    auto *controle = static_cast<QWidget *>(objeto);
    QWidget *foco = QApplication::focusWidget();
    if (controle != (foco ? foco : this) || controle->window() != this)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    bool consumida = false;
    GuardaExcecoes::Executar([&] {
        consumida = FormKeyPress(controle, tecla->key(), tecla->modifiers())
            || TfrSelecaoACB::SelecionarNaCaixa(controle, tecla->key(), tecla->modifiers());
        if (!consumida)
            FormKeyDown(tecla->key(), tecla->modifiers());
    });
    if (consumida || (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab))
        return consumida;
    // The sheet hears of the Tab once Qt has moved the focus, before any key typed after it: the Tab
    // is delivered here and now, so that a walk to the next item comes before the keys meant for it.
    m_entregandoTab = true;
    QCoreApplication::sendEvent(controle, evento);
    m_entregandoTab = false;
    GuardaExcecoes::Executar([this] { AoTabular(); });
    return true;
}

bool TFMPrincipal::FormKeyPress(QWidget *foco, int tecla, Qt::KeyboardModifiers modificadores)
{
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        || (modificadores & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // In a grid Enter keeps its own meaning.
    for (QWidget *controle = foco; controle && controle != this; controle = controle->parentWidget())
        if (qobject_cast<QAbstractItemView *>(controle))
            return false;
    focusNextChild();
    return true;
}

void TFMPrincipal::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    TFrameGenerico *ficha = m_declaracao ? FichaDoNo(m_tvTreeView->currentItem()) : nullptr;
    if (!ficha)
        return;
    if (tecla == Qt::Key_F11 && modificadores == Qt::NoModifier) {
        if (TIni::Create().GetMostraAcessibilidade())
            AgendarAcessibilidade(ficha->GetNomeFicha());
        return;
    }
    if (!(modificadores & Qt::ControlModifier))
        return;
    switch (tecla) {
    case Qt::Key_Delete:
        ficha->ExcluirLinha();
        break;
    case Qt::Key_Home:
        ficha->IrParaInicio();
        break;
    case Qt::Key_End:
        ficha->IrParaFim();
        break;
    case Qt::Key_Up:
        ficha->IrParaPrimeiraLinha();
        break;
    case Qt::Key_Down:
        ficha->IrParaUltimaLinha();
        break;
    default:
        break;
    }
}

void TFMPrincipal::AoTabular()
{
    if (!m_declaracao)
        return;
    if (TFrameGenerico *ficha = FichaDoNo(m_tvTreeView->currentItem()))
        ficha->AoPressionarTab();
}

void TFMPrincipal::MostrarAcessibilidade(const std::string &titulo)
{
    TfrAcessibilidade::MostrarDaFicha(titulo);
}

// The box opens once the key has been delivered: a modal box inside the delivery would move the
// focus, and the key, going on to the window, would be taken for a new one.
void TFMPrincipal::AgendarAcessibilidade(const std::string &titulo)
{
    QTimer::singleShot(0, this, [this, titulo] {
        GuardaExcecoes::Executar([this, &titulo] { MostrarAcessibilidade(titulo); });
    });
}

void TFMPrincipal::tbtCalculadoraClick()
{
    if (!m_frmCalculadora)
        m_frmCalculadora = new TfrmCalculadora(m_calculadora, this);
    m_frmCalculadora->show();
    m_frmCalculadora->raise();
}

void TFMPrincipal::ComFichaRecarregada(const std::function<void()> &passo)
{
    TFrameGenerico *ficha = m_fichaAtual;
    if (ficha)
        ficha->Desativar();
    passo();
    if (ficha)
        ficha->Ativar(m_areaFichas, *m_declaracao);
}

// The store must hold nothing of the old model while converting: the declaration is closed and
// opened again in its new model.
void TFMPrincipal::miConverterClick()
{
    if (!m_declaracao)
        return;
    IdDeclaracao id = *m_declaracao;
    if (!Conversao::PodeConverter(*m_fachada, &id))
        return;
    CursorEspera espera;
    AtivarDeclaracao(std::nullopt);
    Conversao::ConverterDeclaracao(*m_fachada, &id);
    AtivarDeclaracao(id);
}

// The tree of the same model is built again alike, so the sheet shown is found again by its place
// and loads what the import brought.
void TFMPrincipal::Importar(const std::function<void(const IdDeclaracao &)> &importacao)
{
    if (!m_declaracao)
        return;
    const IdDeclaracao id = *m_declaracao;
    const int mostrado = Indice(m_tvTreeView->currentItem());
    auto reabrir = [this, &id, mostrado] {
        const TFrameGenerico::SemOfertaDeImportacao semOferta;
        AtivarDeclaracao(id);
        if (mostrado > 1 && mostrado < static_cast<int>(m_ordem.size()))
            TreeViewChange(m_ordem[mostrado]);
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

// "&Imprimir Recibo" after a delivery prints the graphic receipt of the delivered file through the
// print preview.
void TFMPrincipal::LigarImpressaoDoRecibo()
{
    QPointer<TFMPrincipal> janela(this);
    ResultadoTransmissao::InstalarImpressao([janela](const std::string &cpf, const std::string &arquivo) {
        relatorio::VisualizacaoImpressaoQt visualizacao(janela);
        const std::filesystem::path caminho(arquivo);
        TfrImpressaoReciboRB::ImprimirRecibo(Formatador::FormatarCPF(cpf),
                                             caminho.parent_path().string() + "/",
                                             caminho.filename().string(), visualizacao);
    });
}

// The sheets' imports ("&Importar") run as the menu's do. The sheet that asks lies in the tree, which
// the import closes and builds again, so the import runs after the sheet's click has returned; the
// sheet is shown again afterwards (Importar).
void TFMPrincipal::LigarImportacaoDasFichas()
{
    QPointer<TFMPrincipal> janela(this);
    TFrameGenerico::SetExecutorImportacao([janela](TFrameGenerico::PassoImportacao passo) {
        if (!janela)
            return;
        QTimer::singleShot(0, janela, [janela, passo] {
            GuardaExcecoes::Executar([&janela, &passo] {
                janela->Importar(
                    [&janela, &passo](const IdDeclaracao &id) { passo(*janela->m_fachada, id, janela); });
            });
        });
    });
}

// The items of the "&Preenchimento" menu that go to a part of the tree.
void TFMPrincipal::LigarIdasAFichas()
{
    const std::pair<const char *, const char *> idas[] = {
        {"miCompleta", ArvoreFichas::Identificacao}, {"miSimplificada", ArvoreFichas::Identificacao},
        {"miResumo", ArvoreFichas::Resumo},          {"miRuralBrasil", ArvoreFichas::Brasil},
        {"miRuralExterior", ArvoreFichas::Exterior}, {"miGC", ArvoreFichas::GanhosCapital},
        {"miTALV", ArvoreFichas::MoedaEstrangeira},  {"MiRendaVar", ArvoreFichas::RendaVariavelComum},
    };
    for (const auto &[nome, no] : idas) {
        QAction *ida = AcaoDe(nome);
        Ligar(ida, [this, destino = std::string(no)] { IrParaFicha(destino); });
        ida->setEnabled(true);
    }
}

QAction *TFMPrincipal::AcaoDe(const char *nome) const
{
    auto *acao = findChild<QAction *>(nome);
    Q_ASSERT_X(acao, "TFMPrincipal::AcaoDe", nome);
    return acao;
}

void TFMPrincipal::Habilitar(QAction *acao, bool habilitado)
{
    acao->setEnabled(habilitado && m_comandosLigados.count(acao) > 0);
}

// The settings are read where they are used. The accessibility texts and the opening animation come
// with their own windows, and the help file with its pages: all three start here.
void TFMPrincipal::FormCreate()
{
    if (TIni::Create().GetMostraAnimacaoAbertura())
        TFmAvisoTeste::MostrarAbertura();
    m_fichaAtual = nullptr;
    // A data folder that went missing would fail the listing of the stored declarations at every
    // activation of the window; the program makes it again, and a folder it cannot make is reported
    // by the store.
    std::error_code semPasta;
    std::filesystem::create_directories(TIni::Create().GetDirDados(), semPasta);
    // A store that cannot start (a data folder that cannot be written, a file in its place) is told
    // once; the window then starts without declarations, and each command that needs the store
    // tries again and says why it cannot.
    try {
        m_fachada = FonteDoPrograma()();
    } catch (const std::exception &falha) {
        TMsgErro::MostrarErro("%s", {std::string(falha.what())});
    }
    AvisarOperacoesInterrompidas();
    HabilitarComandos();
    AtualizarTela();
    AjustarMenusExercicio();
    if (QScreen *tela = QGuiApplication::primaryScreen())
        AjustarATela(tela->size(), tela->logicalDotsPerInch());
    MostrarPainelPendencias(-1);
    const TIni &ini = TIni::Create();
    const bool pendenciaAberta = ini.GetPendenciaAberta();
    m_barras.miMostrarPendencias->setChecked(pendenciaAberta);
    m_barras.tbMostrarPendencia->setChecked(pendenciaAberta);
    const std::pair<const char *, bool> marcas[] = {
        {"miMostrarQuadroAberturaFicha", ini.GetMostraTelasMensagens()},
        {"miMostrarAnimacaoAbertura", ini.GetMostraAnimacaoAbertura()},
        {"miMostrarInformaesdeAcessibilidade", ini.GetMostraAcessibilidade()},
    };
    for (const auto &[nome, marcado] : marcas) {
        AcaoDe(nome)->setCheckable(true);
        AcaoDe(nome)->setChecked(marcado);
    }
}

void TFMPrincipal::AvisarOperacoesInterrompidas()
{
    if (!m_fachada)
        return;
    // Told once, in one box: what the store's start put back, and what it had to hold back.
    std::string texto;
    for (const std::string &aviso : m_fachada->AvisosDeInicio())
        texto += (texto.empty() ? "" : "\n\n") + aviso;
    if (!texto.empty())
        TMsgErro::MostrarAviso("%s", {texto});
}

void TFMPrincipal::AjustarATela(const QSize &tela, double pontosPorPolegada)
{
    const bool fontesPequenas = pontosPorPolegada <= 96;
    if (tela.width() >= 800 && tela.height() >= 600 && fontesPequenas) {
        MostrarRelacaoFichas(LarguraArvore);
    } else {
        MostrarRelacaoFichas(-1);
        setWindowState(windowState() | Qt::WindowMaximized);
        TMsgErro::MostrarMensagem(TMsgErro::FmtMsgErr(AvisoTela, {Produto, Produto}), Produto,
                                  TipoMensagem::Informacao, BotaoOk | BotaoAjuda, false, ContextoAjudaTela);
    }
    if (tela.width() == 800 || tela.height() == 600 || !fontesPequenas)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFMPrincipal::closeEvent(QCloseEvent *evento)
{
    // Leaving the program asks none of the close command's questions; the current sheet saves.
    GuardaExcecoes::Executar([this] { AtivarDeclaracao(std::nullopt); });
    FmPendenciaU::Liberar();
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
        if (TFrameGenerico *ficha = FichaDoNo(m_tvTreeView->currentItem()))
            ficha->Atualizar();
    }
    HabilitarComandos();
}

void TFMPrincipal::LigarNavegacao()
{
    Ligar(m_barras.tbAnterior, [this] { tbAnteriorClick(); });
    Ligar(m_barras.tbProximo, [this] { tbProximoClick(); });
    connect(m_tvTreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *no) { GuardaExcecoes::Executar([&] { TreeViewChange(no); }); });
    // The arrows of the tree, which has the focus, show the node they reach as a click does.
    connect(m_tvTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *no) {
        if (m_tvTreeView->hasFocus())
            GuardaExcecoes::Executar([&] { TreeViewChange(no); });
    });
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

void TFMPrincipal::AbrirDeclaracao(const IdDeclaracao &id)
{
    m_declaracao = id;
    TClasseStr::GravarLog("Abrindo declaração " + id.GetCPFFormatado());
    CursorEspera espera;
    MontarArvoreFichas();
    AtualizarTela();
    m_paPendencias->hide();
    if (m_ordem.size() > 1)
        TreeViewChange(m_ordem[1]);
    ObservarFoco(true);
}

void TFMPrincipal::FecharDeclaracao()
{
    if (m_declaracao)
        TClasseStr::GravarLog("Fechando declaração " + m_declaracao->GetCPFFormatado());
    ObservarFoco(false);
    CursorEspera espera;
    // The control being edited hands over its value before its sheet is left.
    if (m_declaracao && m_tvTreeView->isVisible() && m_tvTreeView->isEnabled())
        m_tvTreeView->setFocus();
    const IdDeclaracao fechada = m_declaracao.value_or(IdDeclaracao());
    m_declaracao.reset();
    if (m_fichaAtual)
        m_fichaAtual->Desativar();
    LimparArvore();
    m_grupoAtual.reset();
    // The list of a closed declaration has nothing more to show, and a click in its window would open
    // a sheet of whatever declaration is open next.
    DescartarListaDoPainel();
    FmPendenciaU::Liberar();
    AtualizarTela();
    if (m_fachada)
        m_fachada->LimparReferenciasRepositorio(fechada);
}

void TFMPrincipal::FecharAposErroDoRepositorio()
{
    // The store has just failed, so saving the sheet being left may fail again: that failure is
    // logged and the sheet is let go without saving, so that the window never stays half-closed.
    try {
        FecharDeclaracao();
        return;
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + erro.what());
    }
    if (m_fichaAtual)
        m_fichaAtual->SetModificado(false);
    try {
        FecharDeclaracao();
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + erro.what());
        m_declaracao.reset();
        LimparArvore();
        AtualizarTela();
    }
}

bool TFMPrincipal::EmFundoImagem() const
{
    return m_fundos->currentIndex() == 0;
}

void TFMPrincipal::AtualizarTela()
{
    const bool aberta = DeclaracaoAberta();
    const bool completa = aberta && m_declaracao->GetCompleta();
    m_fundos->setCurrentIndex(aberta ? 1 : 0);
    m_barras.menuPreenchimento->menuAction()->setVisible(aberta);
    HabilitarComandosQuando(Comando::ComDeclaracaoAberta, aberta);
    for (QAction *acao :
         {m_barras.tbAnterior, m_barras.tbProximo, m_barras.tbTreeView, m_barras.miMostrarTreeView})
        Habilitar(acao, aberta);
    if (!aberta) {
        setWindowTitle(QString::fromUtf8(Produto) + ' ');
        EsvaziarTitulo();
        m_barras.menuFichas->clear();
        m_barras.menuFichas->menuAction()->setVisible(false);
        return;
    }
    AcaoDe("miConverter")
        ->setText(QString::fromUtf8(completa ? "Converter Declaração para Simplificada"
                                             : "Converter Declaração  para Completa"));
    AcaoDe("miCompleta")->setVisible(completa);
    AcaoDe("miSimplificada")->setVisible(!completa);
    Habilitar("miCarneLeao", completa);
    setWindowTitle(QString::fromStdString(std::string(Produto) + " - " + m_declaracao->GetCPFFormatado()
                                          + " - " + m_declaracao->GetNome()));
}

// Without a sheet the title panel blends into the sheet area.
void TFMPrincipal::EsvaziarTitulo()
{
    m_pTitulo->clear();
    m_pTitulo->setAutoFillBackground(false);
    m_pTitulo->setPalette(m_pFichas->palette());
    m_pTitulo->setFrameStyle(QFrame::NoFrame);
    m_pFundoLadoConteudo->setFrameStyle(QFrame::NoFrame);
}

void TFMPrincipal::HabilitarComandos()
{
    std::shared_ptr<IIteratorIdDeclaracao> declaracoes
        = m_fachada ? m_fachada->RecuperarIdDeclaracoes() : nullptr;
    const bool haDeclaracoes = declaracoes && declaracoes->Quantidade() > 0;
    HabilitarComandosQuando(Comando::ComDeclaracoes, haDeclaracoes);
}

void TFMPrincipal::AjustarMenusExercicio()
{
    const std::pair<const char *, const char *> legendas[] = {
        {"miImportarExercAnterior", "Importar Dados da Declaração de 2006"},
        {"miCarneLeao", "Importar Dados de Carnê-&Leão 2006"},
        {"miImportarGC", "&Importar Dados de Ganhos de Capital 2006"},
        {"miImportarME", "Importar Dados de Ganhos de Capital &Quenvix 2006"},
        {"miSobre", "Sobre o ZIRK 2007"},
        {"miCompleta", "Declaração &Completa"},
    };
    for (const auto &[nome, legenda] : legendas)
        AcaoDe(nome)->setText(QString::fromUtf8(legenda));
    for (const char *nome :
         {"miConverter", "miMurbinho", "miFaq", "miPrintDarfBarras", "miDarfdemultaporentregaematraso",
          "miComprovante", "popDarfBarras", "popDarfdeMultaporAtrasonaEntrega", "miErrosFrequentes"})
        AcaoDe(nome)->setVisible(true);
    findChild<QToolBar *>("tbSites")->setVisible(true);
    m_barras.tbTutorial->setVisible(true);
    m_barras.tbMurbinho->setVisible(true);
    AcaoDe("mi80Anos")->setVisible(false);
    m_barras.tb80Anos->setVisible(false);
}

bool TFMPrincipal::FecharPrimeiro(const std::string &acao)
{
    if (!m_declaracao)
        return true;
    if (TMsgErro::Confirmar(PerguntaFecharPrimeiro, {acao}) != ResultadoModal::Sim)
        return false;
    AtivarDeclaracao(std::nullopt);
    return true;
}

void TFMPrincipal::tbtFecharClick()
{
    if (!m_declaracao)
        return;
    const IdDeclaracao id = *m_declaracao;
    Declaracao *declaracao = m_fachada->RecuperarDeclaracao(id);
    const bool confirmado = FechamentoDeclaracao::ConfirmarSaldo(declaracao->CalcularSaldoImposto());
    if (!confirmado)
        IrParaFichaDoFechamento(id.GetCompleta() ? ArvoreFichas::CalculoImposto : ArvoreFichas::Resumo);
    bool conferido = true;
    if (id.GetCompleta()) {
        const double diferenca = TClasseStr::TruncarDuasCasas(declaracao->CalcularRendimentosMenosDeducoes());
        conferido = FechamentoDeclaracao::ConferirDeducoes(diferenca, FmPendenciaU::VerificarPendencias(id));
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
    if (observar == ObservandoFoco())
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

// A sheet without pending issues does not run the check again at every change of focus.
void TFMPrincipal::ControleAtivoAlterado(QWidget *controle)
{
    if (controle)
        TClasseStr::GravarLog(controle->objectName().toStdString());
    if (!m_declaracao || !m_listaPendencias || !controle || !m_barras.miMostrarPendencias->isChecked())
        return;
    TFrameGenerico *selecionada = FichaDoNo(m_tvTreeView->currentItem());
    if (!selecionada)
        return;
    const std::string &titulo = selecionada->GetNomeFicha();
    if (!m_fichaAtual || m_fichaAtual->GetNomeFicha() != titulo) {
        tbtPendenciasClick();
        return;
    }
    const QString tituloNaLista = QString::fromStdString(titulo);
    for (const TLabelLink *linha : m_listaPendencias->Linhas()) {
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
    FmPendenciaU::VerificarPendencias(id);
    if (m_barras.miMostrarPendencias->isChecked()) {
        MostrarPainelPendencias(0);
        ColocarNoPainel(FmPendenciaU::MostrarPendencias(id, this, true));
    } else {
        FmPendenciaU::MostrarPendencias(id, this, false);
    }
    if (TFrameGenerico *ficha = FichaDoNo(m_tvTreeView->currentItem()))
        ficha->Atualizar();
}

void TFMPrincipal::MostrarPainelPendencias(int altura)
{
    MostrarPainel(m_splitterPendencia, m_paPendencias,
                  {m_barras.miMostrarPendencias, m_barras.tbMostrarPendencia}, altura);
}

// The panel shares its splitter with one other region, which keeps the rest of the room.
void TFMPrincipal::MostrarPainel(QSplitter *divisor, QWidget *painel, std::initializer_list<QAction *> marcas,
                                 int tamanho)
{
    const bool mostrar = tamanho >= 0;
    painel->setVisible(mostrar);
    for (QAction *marca : marcas)
        marca->setChecked(mostrar);
    if (tamanho <= 0)
        return;
    QList<int> tamanhos = divisor->sizes();
    const int total = tamanhos[0] + tamanhos[1];
    const int posicao = divisor->indexOf(painel);
    tamanhos[posicao] = tamanho;
    tamanhos[1 - posicao] = std::max(total - tamanho, 1);
    divisor->setSizes(tamanhos);
}

void TFMPrincipal::ColocarNoPainel(TPanelLink *lista)
{
    if (m_listaPendencias != lista)
        DescartarListaDoPainel();
    m_listaPendencias = lista;
    lista->setParent(m_paPendencias);
    m_paPendencias->layout()->addWidget(lista);
    lista->show();
}

// The current pending window takes its own list back; a list of a replaced window goes, and its
// window with it. It may be the list being clicked, hence later.
void TFMPrincipal::DescartarListaDoPainel()
{
    TPanelLink *lista = m_listaPendencias;
    m_listaPendencias = nullptr;
    if (!lista)
        return;
    TfmPendencia *atual = FmPendenciaU::JanelaAtual();
    if (atual && atual->Lista() == lista) {
        atual->RecolherLista();
        return;
    }
    lista->hide();
    lista->deleteLater();
}

void TFMPrincipal::LimparArvore()
{
    m_fichaAtual = nullptr;
    for (auto &[no, dados] : m_fichas) {
        dados.ficha->hide();
        dados.ficha->setParent(nullptr);
    }
    m_fichas.clear();
    m_ordem.clear();
    m_tvTreeView->clear();
    AjudaZirk::DefinirContexto(m_tvTreeView, 0);
}

void TFMPrincipal::MontarArvoreFichas()
{
    LimparArvore();
    std::vector<QTreeWidgetItem *> ultimoPorNivel;
    std::vector<QTreeWidgetItem *> expandir;
    for (const NoArvore &linha : ArvoreFichas::Nos(m_declaracao && m_declaracao->GetCompleta())) {
        ultimoPorNivel.resize(linha.nivel + 1);
        QTreeWidgetItem *pai = linha.nivel > 0 ? ultimoPorNivel[linha.nivel - 1] : nullptr;
        QTreeWidgetItem *no = NovoNo(pai, linha.texto);
        ultimoPorNivel[linha.nivel] = no;
        if (!linha.Grupo()) {
            m_fichas[no] = {CatalogoFichas::Criar(linha.classe, linha.titulo), linha.classe, linha.titulo};
            LigarFicha(*m_fichas[no].ficha);
        }
        if (linha.expandido)
            expandir.push_back(no);
    }
    for (QTreeWidgetItem *no : expandir)
        no->setExpanded(true);
    if (!m_ordem.empty())
        m_tvTreeView->setCurrentItem(m_ordem.front());
}

// A sheet the catalogue keeps may stand at several nodes: it is heard once.
void TFMPrincipal::LigarFicha(TFrameGenerico &ficha)
{
    connect(&ficha, &TFrameGenerico::AlteracaoAvisada, this, &TFMPrincipal::AoAvisarAlteracao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::ConversaoPedida, this, &TFMPrincipal::AoPedirConversao,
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

QTreeWidgetItem *TFMPrincipal::NovoNo(QTreeWidgetItem *pai, const std::string &texto)
{
    auto *no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(m_tvTreeView);
    no->setText(0, QString::fromStdString(texto));
    no->setToolTip(0, no->text(0));
    m_ordem.push_back(no);
    return no;
}

int TFMPrincipal::Indice(const QTreeWidgetItem *no) const
{
    auto posicao = std::find(m_ordem.begin(), m_ordem.end(), no);
    return posicao == m_ordem.end() ? -1 : static_cast<int>(posicao - m_ordem.begin());
}

TFrameGenerico *TFMPrincipal::FichaDoNo(const QTreeWidgetItem *no) const
{
    auto dados = m_fichas.find(no);
    return dados == m_fichas.end() ? nullptr : dados->second.ficha.get();
}

std::string TFMPrincipal::ClasseDoNo(const QTreeWidgetItem *no) const
{
    auto dados = m_fichas.find(no);
    return dados == m_fichas.end() ? std::string() : dados->second.classe;
}

void TFMPrincipal::TreeViewChange(QTreeWidgetItem *no)
{
    if (!no)
        return;
    int indice = Indice(no);
    while (indice >= 0 && indice < static_cast<int>(m_ordem.size()) && !FichaDoNo(m_ordem[indice]))
        ++indice;
    if (indice < 0 || indice >= static_cast<int>(m_ordem.size()))
        return;
    MostrarNo(m_ordem[indice]);
}

void TFMPrincipal::MostrarNo(QTreeWidgetItem *no)
{
    {
        QSignalBlocker semMudanca(m_tvTreeView);
        m_tvTreeView->setCurrentItem(no);
    }
    TrocarFichaAtual(FichaDoNo(no));
    AtualizarGrupo(no->parent());
    HabilitarAnteriorProximo(no);
    AtivarFichaDoNo(no);
}

void TFMPrincipal::TrocarFichaAtual(TFrameGenerico *ficha)
{
    if (m_fichaAtual && m_fichaAtual != ficha)
        m_fichaAtual->Desativar();
    m_fichaAtual = ficha;
}

void TFMPrincipal::AtivarFichaDoNo(QTreeWidgetItem *no)
{
    TFrameGenerico *ficha = FichaDoNo(no);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(LocalDoNo(no));
    ficha->SetFachada(FachadaDoPrograma());
    ficha->Ativar(m_areaFichas, *m_declaracao);
    // A sheet may retitle itself while loading.
    MostrarTitulo(ficha->GetNomeFicha());
    // Help asked from the tree tells about the sheet shown (whose topic may follow the model loaded).
    AjudaZirk::DefinirContexto(m_tvTreeView, AjudaZirk::ContextoDe(ficha));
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
    if (grupo->childCount() < 10 && TIni::Create().GetMostraAcessibilidade()) {
        QAction *voltar = menu->addAction(QString::fromUtf8(VoltarParaInicio));
        connect(voltar, &QAction::triggered, this,
                [this] { GuardaExcecoes::Executar([this] { MenuNavegacaoVoltarClick(); }); });
    }
    menu->menuAction()->setVisible(true);
}

QAction *TFMPrincipal::ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no)
{
    QAction *item = menu->addAction(SemAceleradores(no->text(0)));
    connect(item, &QAction::triggered, this,
            [this, no] { GuardaExcecoes::Executar([this, no] { MenuNavegacaoClick(no); }); });
    return item;
}

void TFMPrincipal::HabilitarAnteriorProximo(const QTreeWidgetItem *no)
{
    m_barras.tbAnterior->setEnabled(true);
    m_barras.tbProximo->setEnabled(true);
    const int indice = Indice(no);
    if (indice == 1)
        m_barras.tbAnterior->setEnabled(false);
    else if (indice == static_cast<int>(m_ordem.size()) - 1)
        m_barras.tbProximo->setEnabled(false);
}

void TFMPrincipal::MostrarTitulo(const std::string &texto)
{
    m_pTitulo->setText(QString::fromStdString(texto));
    m_pTitulo->setAutoFillBackground(true);
    QPalette paleta = m_pTitulo->palette();
    paleta.setColor(QPalette::Window, CorTitulo);
    paleta.setColor(QPalette::WindowText, Qt::white);
    m_pTitulo->setPalette(paleta);
    m_pTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pFundoLadoConteudo->setFrameStyle(QFrame::Box | QFrame::Plain);
}

QTreeWidgetItem *TFMPrincipal::LocalizarNo(const std::string &texto) const
{
    const QString procurado = QString::fromStdString(texto);
    for (QTreeWidgetItem *no : m_ordem) {
        if (no->text(0) == procurado)
            return no;
    }
    return nullptr;
}

// By the title the tree gave the node, not the sheet's current one: a rural sheet serves both places
// and retitles itself for the place it shows. Where sheets share a title (the income from individuals
// of the titular and of the dependants) the first in the tree is the one.
QTreeWidgetItem *TFMPrincipal::LocalizarFicha(const std::string &titulo) const
{
    for (QTreeWidgetItem *no : m_ordem) {
        auto dados = m_fichas.find(no);
        if (dados != m_fichas.end() && dados->second.titulo == titulo)
            return no;
    }
    return nullptr;
}

// A group node leads to the first sheet after it.
void TFMPrincipal::IrParaFicha(const std::string &texto)
{
    TreeViewChange(LocalizarNo(texto));
}

void TFMPrincipal::VoltarTopo()
{
    TreeViewChange(m_ordem.empty() ? nullptr : m_ordem.front());
}

void TFMPrincipal::tbAnteriorClick()
{
    int indice = Indice(m_tvTreeView->currentItem()) - 1;
    while (indice > 0 && !FichaDoNo(m_ordem[indice]))
        --indice;
    if (indice > 0)
        MostrarNo(m_ordem[indice]);
}

void TFMPrincipal::tbProximoClick()
{
    const int total = static_cast<int>(m_ordem.size());
    int indice = Indice(m_tvTreeView->currentItem()) + 1;
    while (indice > 0 && indice < total && !FichaDoNo(m_ordem[indice]))
        ++indice;
    if (indice > 0 && indice < total)
        MostrarNo(m_ordem[indice]);
}

bool TFMPrincipal::tbAnteriorMouseDown(int x, int y)
{
    if (x < 15 || y < 18)
        return false;
    ListarNavegacao(true);
    return true;
}

bool TFMPrincipal::tbProximoMouseDown(int x, int y)
{
    if (x < 15 || y < 18)
        return false;
    ListarNavegacao(false);
    return true;
}

// From the selected node up to the top level: the siblings before (or after) it, nearest first, then
// those of its parent, and so on.
void TFMPrincipal::ListarNavegacao(bool anteriores)
{
    QMenu *menu = m_barras.menuNavegacao;
    menu->clear();
    for (QTreeWidgetItem *no = m_tvTreeView->currentItem(); no; no = no->parent()) {
        std::vector<QTreeWidgetItem *> irmaos = Irmaos(no);
        auto posicao = std::find(irmaos.begin(), irmaos.end(), no) - irmaos.begin();
        if (anteriores) {
            for (auto i = posicao - 1; i >= 0; --i)
                ItemDeNavegacao(menu, irmaos[i]);
        } else {
            for (auto i = posicao + 1; i < static_cast<long>(irmaos.size()); ++i)
                ItemDeNavegacao(menu, irmaos[i]);
        }
    }
}

void TFMPrincipal::MenuNavegacaoClick(QTreeWidgetItem *no)
{
    TreeViewChange(no);
}

bool TFMPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    if (TeclaDaJanela(objeto, evento) || AjudaDoMenu(objeto, evento) || AtalhoDaJanela(*this, objeto, evento))
        return true;
    if (objeto == m_tvTreeView && evento->type() == QEvent::FocusIn)
        tvTreeViewEnter();
    if (evento->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(objeto, evento);
    auto *botao = qobject_cast<QWidget *>(objeto);
    if (!botao || !botao->isEnabled())
        return QMainWindow::eventFilter(objeto, evento);
    const QPoint ponto = static_cast<QMouseEvent *>(evento)->position().toPoint();
    bool listou = false;
    GuardaExcecoes::Executar([&] {
        if (botao == m_barras.tbNavegacao->widgetForAction(m_barras.tbAnterior))
            listou = tbAnteriorMouseDown(ponto.x(), ponto.y());
        else if (botao == m_barras.tbNavegacao->widgetForAction(m_barras.tbProximo))
            listou = tbProximoMouseDown(ponto.x(), ponto.y());
    });
    if (!listou)
        return QMainWindow::eventFilter(objeto, evento);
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
    const bool esconder = TMsgErro::PerguntarOKCancelar(PerguntaEsconderArvore) == ResultadoModal::Ok;
    // Cancelled, the tree stays as it was and the toggled control is checked again.
    MostrarRelacaoFichas(esconder ? -1 : 0);
}

void TFMPrincipal::MostrarRelacaoFichas(int largura)
{
    MostrarPainel(m_splitterPrincipal, m_pSelecaoFichas, {m_barras.miMostrarTreeView, m_barras.tbTreeView},
                  largura);
}

void TFMPrincipal::tvTreeViewEnter()
{
    if (QTreeWidgetItem *no = m_tvTreeView->currentItem())
        TClasseStr::GravarLog("OnEnter do tree-view - Item selecionado: " + no->text(0).toStdString());
}

void TFMPrincipal::MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia)
{
    FocoSemObservacao semObservacao(*this);
    MostrarCampoPendente(id, pendencia);
}

void TFMPrincipal::MostrarCampoPendente(const IdDeclaracao &id, const Pendencia &pendencia)
{
    if (!DeclaracaoAberta())
        AtivarDeclaracao(id);
    else
        focusNextChild();
    QTreeWidgetItem *no = LocalizarFicha(pendencia.Ficha);
    TFrameGenerico *ficha = no ? FichaDoNo(no) : nullptr;
    if (!ficha)
        return;
    m_tvTreeView->setCurrentItem(no);
    TrocarFichaAtual(ficha);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(LocalDoNo(no));
    ficha->SetFachada(FachadaDoPrograma());
    ficha->AtivarPendencia(m_areaFichas, *m_declaracao, pendencia);
    MostrarTitulo(ficha->GetNomeFicha());
}

void TFMPrincipal::ApplicationEventsException(const std::exception &excecao)
{
    const std::string mensagem = excecao.what();
    if (dynamic_cast<const ERepositorio *>(&excecao)) {
        TMsgErro::MostrarErro("%s", {mensagem});
        FecharAposErroDoRepositorio();
        TMsgErro::MostrarAviso("A declaração atual foi fechada.");
    } else if (dynamic_cast<const EInOutBasesError *>(&excecao)) {
        TMsgErro::MostrarErro("Arquivo corrompido: %s", {mensagem});
        // The program ends once the message is closed: without the tables nothing can go on.
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (dynamic_cast<const EAvisoZirk *>(&excecao) && !mensagem.empty()) {
        TMsgErro::MostrarAviso("%s", {mensagem});
    } else if ((dynamic_cast<const Ezirk *>(&excecao) || dynamic_cast<const EInvalido *>(&excecao))
               && !mensagem.empty()) {
        // A rule of the declaration or a refused value speaks to the user: it is always shown.
        TMsgErro::MostrarErro("%s", {mensagem});
    } else if (!mensagem.empty() && TIni::Create().GetExcecao()) {
        TMsgErro::MostrarErro("Mensagem de exceção não tratada :%l--> %s", {mensagem});
    }
    TClasseStr::GravarLog("EXCEÇÃO ---> " + mensagem);
}

void TFMPrincipal::RestaurarJanela()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace zirk
