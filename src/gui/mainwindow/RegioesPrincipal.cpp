/*
 * Keeps the window's central area as a stack of two pages: a plain coloured one made at once, and
 * the declaration's regions, built by the first call that needs them. Showing a declaration,
 * writing a title or asking whether a panel is visible all go through DaDeclaracao, which builds
 * that second page. Panel requests arriving earlier wait in a list and are replayed once the page
 * exists. Title changes then work on the same widgets, through pointers that do not own them: Qt's
 * parent widgets do.
 */
#include "gui/mainwindow/RegioesPrincipal.h"

#include "gui/mainwindow/ArvoreDaJanela.h"

#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

// The colour of the desktop background behind the sheet titles, and the light yellow background
// shown while no declaration is open.
const QColor CorTitulo(0x3a, 0x6e, 0xa5);
const QColor CorFundoImagem(0xff, 0xff, 0xe1);

QWidget *RegiaoColorida(const char *nome, const QColor &cor)
{
    auto *painel = new QWidget;
    painel->setObjectName(nome);
    // A plain QWidget paints its palette's Window colour only with this switched on.
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, cor);
    painel->setPalette(paleta);
    return painel;
}

} // namespace

RegioesPrincipal::RegioesPrincipal(QMainWindow &janela, const ArvoreDaJanela &arvore)
    : m_arvore(arvore)
{
    m_fundos = new QStackedWidget(&janela);
    // Must be added first: index 0 is what EmFundoImagem and MostrarDeclaracao take as the page
    // without a declaration.
    m_fundos->addWidget(RegiaoColorida("pFundoImagem", CorFundoImagem));
    janela.setCentralWidget(m_fundos);
}

const RegioesPrincipal::Regioes &RegioesPrincipal::DaDeclaracao() const
{
    if (m_regioes)
        return *m_regioes;
    // Set before the panels are handled below, since AplicarAoPainel reads m_regioes directly.
    m_regioes = std::make_unique<Regioes>();
    // Becomes page 1; adding it does not change the page shown.
    m_fundos->addWidget(MontarFundoPrincipal(*m_regioes));
    EsvaziarTitulo(*m_regioes);
    // Replayed in the order asked, so the last request for a panel decides whether it is shown.
    for (const auto &[painel, tamanho] : m_pedidosAosPaineis)
        AplicarAoPainel(painel, tamanho);
    return *m_regioes;
}

QWidget *RegioesPrincipal::MontarFundoPrincipal(Regioes &regioes) const
{
    auto *fundo = new QWidget;
    fundo->setObjectName("pFundoPrincipal");
    regioes.pSelecaoFichas = new QWidget;
    regioes.pSelecaoFichas->setObjectName("pSelecaoFichas");
    auto *layoutArvore = new QVBoxLayout(regioes.pSelecaoFichas);
    layoutArvore->setContentsMargins(0, 0, 0, 0);
    layoutArvore->addWidget(m_arvore.Controle());
    regioes.splitterPrincipal = new QSplitter(Qt::Horizontal);
    regioes.splitterPrincipal->setObjectName("splitterPrincipal");
    regioes.splitterPrincipal->setChildrenCollapsible(false);
    regioes.splitterPrincipal->addWidget(regioes.pSelecaoFichas);
    regioes.splitterPrincipal->addWidget(MontarLadoConteudo(regioes));
    // Extra width goes to the content side; the tree panel keeps stretch 0.
    regioes.splitterPrincipal->setStretchFactor(1, 1);
    regioes.splitterPrincipal->setSizes({LarguraArvore, 800});
    auto *layout = new QVBoxLayout(fundo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(regioes.splitterPrincipal);
    return fundo;
}

QWidget *RegioesPrincipal::MontarLadoConteudo(Regioes &regioes) const
{
    regioes.pFundoLadoConteudo = new QFrame;
    regioes.pFundoLadoConteudo->setObjectName("pFundoLadoConteudo");
    regioes.pTitulo = new QLabel;
    regioes.pTitulo->setObjectName("pTitulo");
    regioes.pTitulo->setMinimumHeight(21);
    regioes.pTitulo->setContentsMargins(6, 1, 6, 1);
    regioes.pFichas = new QScrollArea;
    regioes.pFichas->setObjectName("pFichas");
    regioes.pFichas->setWidgetResizable(true);
    regioes.pFichas->setFrameShape(QFrame::NoFrame);
    // The sheets' area is no stop of its own: Tab from the tree goes into the sheet, and Shift+Tab out
    // of the sheet's first control goes to the tree.
    regioes.pFichas->setFocusPolicy(Qt::NoFocus);
    regioes.areaFichas = new QWidget;
    regioes.areaFichas->setObjectName("areaFichas");
    auto *layoutFichas = new QVBoxLayout(regioes.areaFichas);
    layoutFichas->setContentsMargins(0, 0, 0, 0);
    // The layout is already on areaFichas here, as QScrollArea requires; it then takes ownership
    // of the widget.
    regioes.pFichas->setWidget(regioes.areaFichas);
    regioes.paPendencias = RegiaoColorida("paPendencias", Qt::white);
    regioes.paPendencias->setMinimumHeight(140);
    auto *layoutPendencias = new QVBoxLayout(regioes.paPendencias);
    layoutPendencias->setContentsMargins(0, 0, 0, 0);
    regioes.paPendencias->hide(); // the pending-issue panel is optional
    regioes.splitterPendencia = new QSplitter(Qt::Vertical);
    regioes.splitterPendencia->setObjectName("SplitterPendencia");
    regioes.splitterPendencia->addWidget(regioes.pFichas);
    // Hidden explicitly before it joins the splitter, so showing the splitter later does not bring
    // it up.
    regioes.splitterPendencia->addWidget(regioes.paPendencias);
    regioes.splitterPendencia->setStretchFactor(0, 1);
    auto *layout = new QVBoxLayout(regioes.pFundoLadoConteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(regioes.pTitulo);
    layout->addWidget(regioes.splitterPendencia, 1);
    return regioes.pFundoLadoConteudo;
}

void RegioesPrincipal::MostrarDeclaracao(bool aberta)
{
    // The title's font is given when the declaration's side is first shown: the program starts without
    // a declaration, and laying out the empty title of the hidden side would find and load a font of
    // its own before the first window.
    if (aberta && !DaDeclaracao().pTitulo->testAttribute(Qt::WA_SetFont)) {
        // setFont turns on WA_SetFont, so this block runs only once.
        QFont fonte("Arial");
        fonte.setPixelSize(16);
        fonte.setBold(true);
        m_regioes->pTitulo->setFont(fonte);
    }
    // Page 1 exists whenever aberta is true, because the condition above has called DaDeclaracao.
    // With false, nothing is built.
    m_fundos->setCurrentIndex(aberta ? 1 : 0);
}

void RegioesPrincipal::MostrarTitulo(const std::string &texto)
{
    QLabel *titulo = DaDeclaracao().pTitulo;
    titulo->setText(QString::fromStdString(texto));
    titulo->setAutoFillBackground(true);
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::Window, CorTitulo);
    paleta.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(paleta);
    titulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_regioes->pFundoLadoConteudo->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void RegioesPrincipal::EsvaziarTitulo()
{
    // Regions not yet made are made empty.
    if (m_regioes)
        EsvaziarTitulo(*m_regioes);
}

void RegioesPrincipal::EsvaziarTitulo(const Regioes &regioes)
{
    regioes.pTitulo->clear();
    regioes.pTitulo->setAutoFillBackground(false);
    // Borrowing the sheet area's palette undoes the colours MostrarTitulo set; the font stays.
    regioes.pTitulo->setPalette(regioes.pFichas->palette());
    regioes.pTitulo->setFrameStyle(QFrame::NoFrame);
    regioes.pFundoLadoConteudo->setFrameStyle(QFrame::NoFrame);
}

bool RegioesPrincipal::PainelVisivel(Painel painel) const
{
    const Regioes &regioes = DaDeclaracao();
    // isHidden tells only whether the panel itself was hidden, so a shown panel counts as visible
    // even while the other page covers it.
    return !(painel == Painel::Arvore ? regioes.pSelecaoFichas : regioes.paPendencias)->isHidden();
}

void RegioesPrincipal::MostrarPainel(Painel painel, std::initializer_list<QAction *> marcas, int tamanho)
{
    if (m_regioes)
        AplicarAoPainel(painel, tamanho);
    else
        m_pedidosAosPaineis.emplace_back(painel, tamanho);
    for (QAction *marca : marcas)
        marca->setChecked(tamanho >= 0);
}

// The panel shares its splitter with one other region, which keeps the rest of the room.
void RegioesPrincipal::AplicarAoPainel(Painel painel, int tamanho) const
{
    // Needs m_regioes set: MostrarPainel checks it, and DaDeclaracao assigns it before replaying.
    QSplitter *divisor
        = painel == Painel::Arvore ? m_regioes->splitterPrincipal : m_regioes->splitterPendencia;
    QWidget *regiao = painel == Painel::Arvore ? m_regioes->pSelecaoFichas : m_regioes->paPendencias;
    regiao->setVisible(tamanho >= 0);
    if (tamanho <= 0)
        return;
    QList<int> tamanhos = divisor->sizes();
    const int total = tamanhos[0] + tamanhos[1];
    // The splitter holds two regions, so 1 - posicao is the neighbour: the tree sits at 0, the
    // pending-issue panel at 1.
    const int posicao = divisor->indexOf(regiao);
    tamanhos[posicao] = tamanho;
    // The total is kept: with sizes 460 and 140, asking 200 for the pending-issue panel gives 400
    // and 200. Before any layout the total may be smaller than the request, and the floor of 1
    // keeps the neighbour's size positive.
    tamanhos[1 - posicao] = std::max(total - tamanho, 1);
    divisor->setSizes(tamanhos);
}

} // namespace zirk
