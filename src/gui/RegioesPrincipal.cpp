#include "gui/RegioesPrincipal.h"

#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

// The colour of the desktop background behind the sheet titles, and the light yellow background
// shown while no declaration is open.
const QColor CorTitulo(0x3a, 0x6e, 0xa5);
const QColor CorFundoImagem(0xff, 0xff, 0xe1);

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

RegioesPrincipal::RegioesPrincipal(QMainWindow &janela, QWidget *arvore)
{
    m_fundos = new QStackedWidget(&janela);
    m_fundos->addWidget(Painel("pFundoImagem", CorFundoImagem));
    m_fundos->addWidget(MontarFundoPrincipal(arvore));
    janela.setCentralWidget(m_fundos);
}

QWidget *RegioesPrincipal::MontarFundoPrincipal(QWidget *arvore)
{
    auto *fundo = new QWidget;
    fundo->setObjectName("pFundoPrincipal");
    pSelecaoFichas = new QWidget;
    pSelecaoFichas->setObjectName("pSelecaoFichas");
    auto *layoutArvore = new QVBoxLayout(pSelecaoFichas);
    layoutArvore->setContentsMargins(0, 0, 0, 0);
    layoutArvore->addWidget(arvore);
    splitterPrincipal = new QSplitter(Qt::Horizontal);
    splitterPrincipal->setObjectName("splitterPrincipal");
    splitterPrincipal->setChildrenCollapsible(false);
    splitterPrincipal->addWidget(pSelecaoFichas);
    splitterPrincipal->addWidget(MontarLadoConteudo());
    splitterPrincipal->setStretchFactor(1, 1);
    splitterPrincipal->setSizes({LarguraArvore, 800});
    auto *layout = new QVBoxLayout(fundo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitterPrincipal);
    return fundo;
}

QWidget *RegioesPrincipal::MontarLadoConteudo()
{
    m_pFundoLadoConteudo = new QFrame;
    m_pFundoLadoConteudo->setObjectName("pFundoLadoConteudo");
    pTitulo = new QLabel;
    pTitulo->setObjectName("pTitulo");
    pTitulo->setMinimumHeight(21);
    pTitulo->setContentsMargins(6, 1, 6, 1);
    m_pFichas = new QScrollArea;
    m_pFichas->setObjectName("pFichas");
    m_pFichas->setWidgetResizable(true);
    m_pFichas->setFrameShape(QFrame::NoFrame);
    // The sheets' area is no stop of its own: Tab from the tree goes into the sheet, and Shift+Tab out
    // of the sheet's first control goes to the tree.
    m_pFichas->setFocusPolicy(Qt::NoFocus);
    areaFichas = new QWidget;
    areaFichas->setObjectName("areaFichas");
    auto *layoutFichas = new QVBoxLayout(areaFichas);
    layoutFichas->setContentsMargins(0, 0, 0, 0);
    m_pFichas->setWidget(areaFichas);
    paPendencias = Painel("paPendencias", Qt::white);
    paPendencias->setMinimumHeight(140);
    auto *layoutPendencias = new QVBoxLayout(paPendencias);
    layoutPendencias->setContentsMargins(0, 0, 0, 0);
    paPendencias->hide(); // the pending-issue panel is optional
    splitterPendencia = new QSplitter(Qt::Vertical);
    splitterPendencia->setObjectName("SplitterPendencia");
    splitterPendencia->addWidget(m_pFichas);
    splitterPendencia->addWidget(paPendencias);
    splitterPendencia->setStretchFactor(0, 1);
    auto *layout = new QVBoxLayout(m_pFundoLadoConteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pTitulo);
    layout->addWidget(splitterPendencia, 1);
    return m_pFundoLadoConteudo;
}

void RegioesPrincipal::MostrarDeclaracao(bool aberta)
{
    // The title's font is given when the declaration's side is first shown: the program starts without
    // a declaration, and laying out the empty title of the hidden side would find and load a font of
    // its own before the first window.
    if (aberta && !pTitulo->testAttribute(Qt::WA_SetFont)) {
        QFont fonte("Arial");
        fonte.setPixelSize(16);
        fonte.setBold(true);
        pTitulo->setFont(fonte);
    }
    m_fundos->setCurrentIndex(aberta ? 1 : 0);
}

void RegioesPrincipal::MostrarTitulo(const std::string &texto)
{
    pTitulo->setText(QString::fromStdString(texto));
    pTitulo->setAutoFillBackground(true);
    QPalette paleta = pTitulo->palette();
    paleta.setColor(QPalette::Window, CorTitulo);
    paleta.setColor(QPalette::WindowText, Qt::white);
    pTitulo->setPalette(paleta);
    pTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pFundoLadoConteudo->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void RegioesPrincipal::EsvaziarTitulo()
{
    pTitulo->clear();
    pTitulo->setAutoFillBackground(false);
    pTitulo->setPalette(m_pFichas->palette());
    pTitulo->setFrameStyle(QFrame::NoFrame);
    m_pFundoLadoConteudo->setFrameStyle(QFrame::NoFrame);
}

// The panel shares its splitter with one other region, which keeps the rest of the room.
void RegioesPrincipal::MostrarPainel(QSplitter *divisor, QWidget *painel,
                                     std::initializer_list<QAction *> marcas, int tamanho)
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

} // namespace zirk
