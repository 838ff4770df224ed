/*
 * Builds the opening notice from widgets placed by hand in a window of fixed size, and runs it
 * modally at start. The constructor lays the coloured ground first, then puts the text, the title
 * and the links over it, and starts a timer that fires once. The timer, both links and the default
 * button end in reject(), which lets exec() return in MostrarAbertura. The notice lives on that
 * function's stack, so nothing may keep a pointer to its widgets afterwards.
 */
#include "gui/notices/TfmAvisoTeste.h"

#include "gui/common/Produto.h"
#include "gui/notices/AvisosPrograma.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <exception>
#include <utility>

namespace zirk {

namespace {

const QColor AzulClaro(0xa6, 0xca, 0xf0);
const QColor AzulLink(0x00, 0x00, 0x80);

// Read line by line by a screen reader, as the text is cut here.
constexpr const char *LinhasAcessibilidade[] = {
    "Acesse o menu ",
    "Informações sobre ",
    "acessibilidade com as ",
    "teclas de atalho ALT A  ",
    "A",
    "para obter instruções ",
    "sobre o uso deste ",
    "programa por ",
    "pessoas cegas",
};

constexpr int AlturaLink = 24;
constexpr int Margem = 16;

} // namespace

TfmAvisoTeste::TfmAvisoTeste(TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TfmAvisoTeste");
    setWindowTitle(QString::fromUtf8(Produto));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(Largura, Altura);

    // Made before its siblings because Qt stacks later children above earlier ones; created last,
    // it would cover the title and the links.
    auto *moldura = new QFrame(this);
    moldura->setObjectName("pFundo");
    moldura->setFrameShape(QFrame::Box);
    moldura->setLineWidth(2);
    // Without this the frame does not paint the Window colour set below.
    moldura->setAutoFillBackground(true);
    QPalette paleta = moldura->palette();
    paleta.setColor(QPalette::Window, AzulClaro);
    moldura->setPalette(paleta);
    moldura->setGeometry(0, 0, Largura, Altura);

    // First in the tab order, so that a screen reader starts here.
    MontarAcessibilidade();
    MontarTitulo();
    // Out of sight: Enter and Escape close the notice through it.
    m_fecharAnimacao = new QPushButton(QString::fromUtf8("&Fechar animação"), this);
    m_fecharAnimacao->setObjectName("btFecharAnimacao");
    // At x = 604 the button lies beyond the 594-pixel width but still counts as visible. Calling
    // hide() instead would break Enter, since QDialog clicks its default button only while that is
    // visible.
    m_fecharAnimacao->setGeometry(Largura + 10, 0, 120, 25);
    m_fecharAnimacao->setDefault(true);
    connect(m_fecharAnimacao, &QPushButton::clicked, this, &QDialog::reject);

    m_novidades = Link("panLinkNovidades", "Principais novidades no ZIRK 2007", false);
    connect(m_novidades, &QPushButton::clicked, this, &TfmAvisoTeste::AbrirNovidades);
    m_fechar = Link("paFechar", "Fechar Animação", true);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);

    m_timer1.setObjectName("Timer1");
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(TempoAberto);
    connect(&m_timer1, &QTimer::timeout, this, &QDialog::reject);
    // The time runs from construction, not from the moment the notice appears.
    m_timer1.start();
}

void TfmAvisoTeste::MontarAcessibilidade()
{
    m_acessibilidade = new QPlainTextEdit(this);
    m_acessibilidade->setObjectName("mmAcessibilidade");
    m_acessibilidade->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop the keyboard
    // cursor.
    m_acessibilidade->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    QStringList linhas;
    for (const char *linha : LinhasAcessibilidade)
        linhas << QString::fromUtf8(linha);
    m_acessibilidade->setPlainText(linhas.join('\n'));
    // Spans x from -200 to -20 and starts at y = 440, wholly outside the window, yet stays shown
    // so that it can take the focus.
    m_acessibilidade->setGeometry(-200, Altura + 10, 180, 160);
}

// The picture of the animation, which cannot be played here: the program's name.
void TfmAvisoTeste::MontarTitulo()
{
    auto *titulo = new QLabel(QString::fromUtf8(Produto), this);
    titulo->setObjectName("lTitulo");
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPixelSize(64);
    titulo->setFont(fonte);
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::WindowText, AzulLink);
    titulo->setPalette(paleta);
    titulo->setAlignment(Qt::AlignCenter);
    // Leaves the lowest 48 pixels free: the title ends where the links begin, at y = 382.
    titulo->setGeometry(0, 0, Largura, Altura - 2 * AlturaLink);
}

// A link panel: text in the link colour that a click acts on; it takes no focus.
QPushButton *TfmAvisoTeste::Link(const char *nome, const char *texto, bool aDireita)
{
    auto *link = new QPushButton(QString::fromUtf8(texto), this);
    link->setObjectName(nome);
    link->setFlat(true);
    // Keeps Enter with the default button; buttons in a dialog are otherwise auto-default.
    link->setAutoDefault(false);
    link->setFocusPolicy(Qt::NoFocus);
    link->setCursor(Qt::PointingHandCursor);
    QFont fonte = link->font();
    fonte.setUnderline(true);
    fonte.setBold(true);
    link->setFont(fonte);
    QPalette paleta = link->palette();
    paleta.setColor(QPalette::ButtonText, AzulLink);
    link->setPalette(paleta);
    // Measured after the bold font is set, or the text could be cut. A right-hand link 120 wide
    // starts at 594 - 16 - 120 = 458.
    const int largura = link->sizeHint().width();
    const int esquerda = aDireita ? Largura - Margem - largura : Margem;
    link->setGeometry(esquerda, Altura - 2 * AlturaLink, largura, AlturaLink);
    return link;
}

void TfmAvisoTeste::AbrirNovidades()
{
    // Closed first, since the notice stays on top of other windows. The object outlives this call,
    // because exec() returns only after the slot ends, so m_mensagens is still valid below.
    reject();
    FmTutorialU::MostrarTutorial(m_mensagens);
}

void TFmAvisoTeste::MostrarAbertura(const TMsgErro &mensagens)
{
    // The try covers construction as well as exec().
    try {
        TfmAvisoTeste aviso(mensagens);
        // Without a parent the notice is placed by hand on the screen area free of task bars. On a
        // free area of 1920 by 1040 the centres are (959, 519) and (296, 214), so it moves to
        // (663, 305).
        if (const QScreen *tela = QGuiApplication::primaryScreen())
            aviso.move(tela->availableGeometry().center() - aviso.rect().center());
        aviso.exec();
    } catch (const std::exception &) {
        // The notice is only a greeting: the program starts without it.
    }
}

} // namespace zirk
