#include "gui/TFMPrincipal.h"

#include "gui/ArvoreFichas.h"
#include "gui/CatalogoFichas.h"
#include "gui/GuardaExcecoes.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/TIni.h"
#include "model/common/TMsgErro.h"
#include "store/core/ERepositorioXMLError.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace zirk {

namespace {

TFMPrincipal *JanelaDoPrograma = nullptr;

constexpr const char *TituloRendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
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
    setObjectName("FMPrincipal");
    setWindowTitle(Titulo);
    MontarRegioes();
    LigarComandos();
    LigarNavegacao();
    GuardaExcecoes::InstalarTratador([this](const std::exception &e) { ApplicationEventsException(e); });
    resize(1000, 700);
}

TFMPrincipal::~TFMPrincipal()
{
    // The tree's sheets lie in the sheet area; they leave it before the window's children go.
    LimparArvore();
    if (JanelaDoPrograma != this)
        return;
    GuardaExcecoes::InstalarTratador(nullptr);
    JanelaDoPrograma = nullptr;
}

TFMPrincipal *TFMPrincipal::Instancia()
{
    return JanelaDoPrograma;
}

std::string TFMPrincipal::LocalDaAtividadeRural()
{
    if (!JanelaDoPrograma)
        return "Brasil";
    QTreeWidgetItem *no = JanelaDoPrograma->m_tvTreeView->currentItem();
    if (!no || !no->parent())
        return "Brasil";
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
    m_tvTreeView->installEventFilter(this);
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
    m_paPendencias->hide(); // the pending-issue panel is optional
    auto *splitterPendencia = new QSplitter(Qt::Vertical);
    splitterPendencia->setObjectName("SplitterPendencia");
    splitterPendencia->addWidget(m_pFichas);
    splitterPendencia->addWidget(m_paPendencias);
    splitterPendencia->setStretchFactor(0, 1);
    auto *layout = new QVBoxLayout(m_pFundoLadoConteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTitulo);
    layout->addWidget(splitterPendencia, 1);
    return m_pFundoLadoConteudo;
}

template<class Acao> void TFMPrincipal::Ligar(QAction *acao, Acao acaoProtegida)
{
    connect(acao, &QAction::triggered, this, [acaoProtegida] { GuardaExcecoes::Executar(acaoProtegida); });
}

void TFMPrincipal::LigarComandos()
{
    connect(m_barras.Sairdoprograma1, &QAction::triggered, this, &QWidget::close);
    Ligar(m_barras.tbTreeView, [this] { miMostrarTreeViewClick(true); });
    Ligar(m_barras.miMostrarTreeView, [this] { miMostrarTreeViewClick(false); });
    m_barras.miMostrarTreeView->setEnabled(true);
    m_barras.tbTreeView->setChecked(true);
    m_barras.miMostrarTreeView->setChecked(true);
}

void TFMPrincipal::LigarNavegacao()
{
    Ligar(m_barras.tbAnterior, [this] { tbAnteriorClick(); });
    Ligar(m_barras.tbProximo, [this] { tbProximoClick(); });
    for (QAction *acao : {m_barras.tbAnterior, m_barras.tbProximo})
        m_barras.tbNavegacao->widgetForAction(acao)->installEventFilter(this);
    connect(m_tvTreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *no) { GuardaExcecoes::Executar([&] { TreeViewChange(no); }); });
}

void TFMPrincipal::AtivarDeclaracao(const std::optional<IdDeclaracao> &id)
{
    FecharDeclaracao();
    if (!id)
        return;
    m_declaracao = id;
    MontarArvoreFichas();
    m_barras.menuPreenchimento->menuAction()->setVisible(true);
    m_barras.tbTreeView->setEnabled(true);
    m_fundos->setCurrentIndex(1);
    VoltarTopo();
}

void TFMPrincipal::FecharDeclaracao()
{
    if (m_fichaAtual)
        m_fichaAtual->Desativar();
    LimparArvore();
    m_declaracao.reset();
    m_grupoAtual.reset();
    m_barras.menuFichas->menuAction()->setVisible(false);
    m_barras.menuPreenchimento->menuAction()->setVisible(false);
    // Without a declaration there is no sheet to move to and no tree to show or hide.
    for (QAction *acao : {m_barras.tbAnterior, m_barras.tbProximo, m_barras.tbTreeView})
        acao->setEnabled(false);
    m_pTitulo->clear();
    m_fundos->setCurrentIndex(0);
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
        if (!linha.Grupo())
            m_fichas[no] = {CatalogoFichas::Criar(linha.classe, linha.titulo), linha.classe};
        if (linha.expandido)
            expandir.push_back(no);
    }
    for (QTreeWidgetItem *no : expandir)
        no->setExpanded(true);
    if (!m_ordem.empty())
        m_tvTreeView->setCurrentItem(m_ordem.front());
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
    m_tvTreeView->setCurrentItem(no);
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
    ficha->Ativar(m_areaFichas, *m_declaracao);
    // A sheet may retitle itself while loading.
    MostrarTitulo(ficha->GetNomeFicha());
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

// Two sheets share the title of the income from individuals; the titular's comes first. The rural
// titles name their place, and one instance serves both places, so those are found by node text.
QTreeWidgetItem *TFMPrincipal::LocalizarFicha(const std::string &titulo) const
{
    const bool rural
        = titulo.find("Exterior") != std::string::npos || titulo.find("Brasil") != std::string::npos;
    if (rural && titulo != TituloRendPF)
        return LocalizarNo(titulo);
    for (QTreeWidgetItem *no : m_ordem) {
        TFrameGenerico *ficha = FichaDoNo(no);
        if (ficha && ficha->GetNomeFicha() == titulo)
            return no;
    }
    return nullptr;
}

void TFMPrincipal::IrParaFicha(const std::string &texto)
{
    if (QTreeWidgetItem *no = LocalizarNo(texto))
        IrParaPrimeiraFichaDesde(Indice(no));
}

void TFMPrincipal::VoltarTopo()
{
    IrParaPrimeiraFichaDesde(0);
}

void TFMPrincipal::IrParaPrimeiraFichaDesde(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(m_ordem.size()))
        return;
    TreeViewChange(m_ordem[indice]);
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
    if (TMsgErro::PerguntarOKCancelar(PerguntaEsconderArvore) != ResultadoModal::Ok) {
        m_barras.tbTreeView->setChecked(true);
        m_barras.miMostrarTreeView->setChecked(true);
        return;
    }
    MostrarRelacaoFichas(-1);
}

void TFMPrincipal::MostrarRelacaoFichas(int largura)
{
    const bool mostrar = largura >= 0;
    m_pSelecaoFichas->setVisible(mostrar);
    m_barras.miMostrarTreeView->setChecked(mostrar);
    m_barras.tbTreeView->setChecked(mostrar);
    if (largura > 0) {
        QList<int> larguras = m_splitterPrincipal->sizes();
        const int total = larguras[0] + larguras[1];
        m_splitterPrincipal->setSizes({largura, std::max(total - largura, 1)});
    }
}

void TFMPrincipal::tvTreeViewEnter()
{
    if (QTreeWidgetItem *no = m_tvTreeView->currentItem())
        TClasseStr::GravarLog("OnEnter do tree-view - Item selecionado: " + no->text(0).toStdString());
}

void TFMPrincipal::MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia)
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
    ficha->AtivarPendencia(m_areaFichas, *m_declaracao, pendencia);
    MostrarTitulo(ficha->GetNomeFicha());
}

void TFMPrincipal::ApplicationEventsException(const std::exception &excecao)
{
    const std::string mensagem = excecao.what();
    if (dynamic_cast<const ERepositorioXMLError *>(&excecao)) {
        TMsgErro::MostrarErro("%s", {mensagem});
        AtivarDeclaracao(std::nullopt);
        TMsgErro::MostrarAviso("A declaração atual foi fechada.");
    } else if (dynamic_cast<const EInOutBasesError *>(&excecao)) {
        TMsgErro::MostrarErro("Arquivo corrompido: %s", {mensagem});
        // The program ends once the message is closed: without the tables nothing can go on.
        QTimer::singleShot(0, this, &QWidget::close);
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
