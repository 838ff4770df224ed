#include "gui/keyboard/AtivacaoAposCaixa.h"

#include "gui/keyboard/TeclasEmEspera.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace zirk {

namespace {

// A window a person types into: a main window, a dialog or a message box, shown to take the keyboard; not
// a menu, a list that pops up, a tip or a splash.
bool TomaOTeclado(const QWidget &janela)
{
    if (!janela.isWindow() || janela.testAttribute(Qt::WA_ShowWithoutActivating)
        || janela.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)
        || janela.windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return false;
    const Qt::WindowType tipo = janela.windowType();
    return tipo == Qt::Window || tipo == Qt::Dialog;
}

// The window a box was shown over: the one the window system knows it by, else its parent's.
QWidget *JanelaSob(const QWidget &caixa)
{
    if (const QWindow *janela = caixa.windowHandle(); janela && janela->transientParent())
        for (QWidget *candidata : QApplication::topLevelWidgets())
            if (candidata->windowHandle() == janela->transientParent())
                return candidata;
    return caixa.parentWidget() ? caixa.parentWidget()->window() : nullptr;
}

} // namespace

AtivacaoAposCaixa::AtivacaoAposCaixa(QObject *pai)
    : QObject(pai)
{
    qApp->installEventFilter(this);
}

AtivacaoAposCaixa::~AtivacaoAposCaixa()
{
    qApp->removeEventFilter(this);
}

bool AtivacaoAposCaixa::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Show && tipo != QEvent::Hide && tipo != QEvent::Close
        && tipo != QEvent::WindowActivate)
        return false;
    // A window the window manager shows or hides by itself (restored, minimized) is no window the program
    // opens or closes.
    if (!objeto->isWidgetType() || (tipo != QEvent::WindowActivate && evento->spontaneous()))
        return false;
    auto &janela = static_cast<QWidget &>(*objeto);
    if (!TomaOTeclado(janela))
        return false;
    const bool comTeclado
        = &janela == m_comTeclado || &janela == QApplication::activeWindow() || &janela == m_fechando;
    if (tipo == QEvent::Show)
        Mostrada(janela);
    else if (tipo == QEvent::Close && comTeclado)
        Fechando(janela);
    // Again as the window goes, even when it gave the keyboard back as it closed: the window manager, told
    // that it has gone, may have taken the keyboard meanwhile.
    else if (tipo == QEvent::Hide && comTeclado) {
        m_fechando = nullptr;
        Reativar(janela);
    }
    // A window a person or the window manager activates has the keyboard from now on, unless the program
    // waits for another to have it (the window manager, before it hands a box's keyboard back where the
    // program asks, may give it first to the window the box belongs to).
    else if (tipo == QEvent::WindowActivate && !(m_espera && m_espera->Aguardando()))
        m_comTeclado = &janela;
    return false;
}

void AtivacaoAposCaixa::Mostrada(QWidget &janela)
{
    QWidget *anterior
        = m_comTeclado && m_comTeclado->isVisible() ? m_comTeclado.data() : QApplication::activeWindow();
    if (anterior == &janela)
        return;
    if (!m_anteriores.contains(&janela))
        connect(&janela, &QObject::destroyed, this, [this, &janela] { m_anteriores.remove(&janela); });
    m_anteriores.insert(&janela, anterior);
    DarTeclado(janela);
}

// The window before it, or the one before that when it has closed too (a dialog closing one inside the
// other); else a box still open, else the window it was shown over.
QWidget *AtivacaoAposCaixa::JanelaAnterior(const QWidget &fechada) const
{
    QWidget *janela = m_anteriores.value(&fechada);
    while (janela && !janela->isVisible())
        janela = m_anteriores.value(janela);
    if (QWidget *modal = QApplication::activeModalWidget(); !janela && modal != &fechada)
        janela = modal;
    if (QWidget *sob = JanelaSob(fechada); !janela && sob && sob->isVisible())
        janela = sob;
    return janela;
}

// The window manager, told that a window with the keyboard has gone, gives the keyboard to a window of its
// own choice; the keys typed until it has are lost. A window that closes gives the keyboard back while it is
// still on the screen itself, when the program can give it (TeclasEmEspera): the window manager then has
// nothing to choose. Should the window stay (its closing refused), it takes the keyboard back.
void AtivacaoAposCaixa::Fechando(QWidget &janela)
{
    if (!m_espera)
        return;
    m_fechando = &janela;
    Reativar(janela);
    QTimer::singleShot(0, this, [this, fechada = QPointer<QWidget>(&janela)] {
        if (fechada && fechada == m_fechando)
            m_fechando = nullptr;
        if (fechada && fechada->isVisible())
            DarTeclado(*fechada);
    });
}

void AtivacaoAposCaixa::Reativar(QWidget &fechada)
{
    if (QWidget *janela = JanelaAnterior(fechada))
        DarTeclado(*janela);
    else
        m_comTeclado = nullptr;
}

void AtivacaoAposCaixa::DarTeclado(QWidget &janela)
{
    m_comTeclado = &janela;
    const QWindow *nativa = janela.windowHandle();
    if (!nativa || (m_espera && m_espera->DarTeclado(*nativa)))
        return;
    if (nativa != QGuiApplication::focusWindow())
        janela.activateWindow();
}

} // namespace zirk
