#include "gui/AtivacaoAposCaixa.h"

#include "gui/TeclasEmEspera.h"

#include <QApplication>
#include <QEvent>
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

AtivacaoAposCaixa::AtivacaoAposCaixa(TeclasEmEspera *espera, QObject *pai)
    : QObject(pai)
    , m_espera(espera)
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
    if (tipo != QEvent::Show && tipo != QEvent::Hide && tipo != QEvent::WindowActivate)
        return false;
    // A window the window manager shows or hides by itself (restored, minimized) is no window the program
    // opens or closes.
    if (!objeto->isWidgetType() || (tipo != QEvent::WindowActivate && evento->spontaneous()))
        return false;
    auto &janela = static_cast<QWidget &>(*objeto);
    if (!TomaOTeclado(janela))
        return false;
    if (tipo == QEvent::Show)
        Mostrada(janela);
    else if (tipo == QEvent::Hide && (&janela == m_comTeclado || &janela == QApplication::activeWindow()))
        Reativar(janela);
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

void AtivacaoAposCaixa::Reativar(QWidget &fechada)
{
    // The window before it, or the one before that when it has closed too (a dialog closing one inside
    // the other).
    QWidget *janela = m_anteriores.value(&fechada);
    while (janela && !janela->isVisible())
        janela = m_anteriores.value(janela);
    if (!janela)
        janela = QApplication::activeModalWidget();
    if (!janela) {
        QWidget *sob = JanelaSob(fechada);
        janela = sob && sob->isVisible() ? sob : nullptr;
    }
    m_comTeclado = janela;
    if (janela)
        DarTeclado(*janela);
}

void AtivacaoAposCaixa::DarTeclado(QWidget &janela)
{
    m_comTeclado = &janela;
    const QWindow *nativa = janela.windowHandle();
    if (nativa && nativa == QGuiApplication::focusWindow())
        return;
    janela.activateWindow();
    if (m_espera && janela.windowHandle())
        m_espera->AguardarTeclado(*janela.windowHandle());
}

} // namespace zirk
