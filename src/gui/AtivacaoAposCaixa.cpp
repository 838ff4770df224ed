#include "gui/AtivacaoAposCaixa.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

namespace zirk {

namespace {

// How long the window manager has to give a window the keyboard after a box, as it does at once when it
// does at all.
constexpr int EsperaPeloGerenciadorMs = 150;

// The window a box was shown over: the one the window system knows it by, else its parent's.
QWidget *JanelaSob(const QWidget &caixa)
{
    if (const QWindow *janela = caixa.windowHandle(); janela && janela->transientParent())
        for (QWidget *candidata : QApplication::topLevelWidgets())
            if (candidata->windowHandle() == janela->transientParent())
                return candidata;
    return caixa.parentWidget() ? caixa.parentWidget()->window() : nullptr;
}

// On the X11 platform the keyboard of a box that closes goes back to no window (or to whichever window
// the pointer is over) until the window manager hands it on, which on a busy machine takes longer than a
// person takes to type the next key, and at times to no window at all: the keys typed meanwhile are
// lost. The display is told at once where the keyboard goes.
void EntregarOTeclado(const QWidget &janela)
{
    // Other platforms (the offscreen one too, which may hold a display of its own) keep their focus.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !janela.windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *conexao = x11 ? x11->connection() : nullptr;
    if (!conexao)
        return;
    xcb_set_input_focus(conexao, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(janela.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(conexao);
}

} // namespace

AtivacaoAposCaixa::AtivacaoAposCaixa(QWidget &principal)
    : QObject(&principal)
    , m_principal(principal)
{
    qApp->installEventFilter(this);
}

AtivacaoAposCaixa::~AtivacaoAposCaixa()
{
    qApp->removeEventFilter(this);
}

bool AtivacaoAposCaixa::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((evento->type() != QEvent::Hide && evento->type() != QEvent::WindowDeactivate)
        || !objeto->isWidgetType())
        return false;
    auto *caixa = static_cast<QWidget *>(objeto);
    if (!caixa->isWindow() || !caixa->isModal())
        return false;
    if (evento->type() == QEvent::WindowDeactivate) {
        // A box that closes loses the activation as it hides, in the same call: until the program next
        // turns to its events, that box had the keyboard as it closed.
        m_saindo = caixa;
        QTimer::singleShot(0, this, [this] { m_saindo = nullptr; });
        return false;
    }
    QPointer<QWidget> sob = JanelaSob(*caixa);
    Reativar(sob, m_saindo == caixa || caixa->isActiveWindow());
    // The window manager is left its moment for the rest; whatever the closing led to (another box) too.
    QTimer::singleShot(EsperaPeloGerenciadorMs, this, [this, sob] { Reativar(sob, false); });
    return false;
}

QWidget &AtivacaoAposCaixa::JanelaSeguinte(const QPointer<QWidget> &sob) const
{
    // A box still open (the one under the closed box, or a new one) is the window that takes the keys.
    if (QWidget *modal = QApplication::activeModalWidget())
        return *modal;
    return sob && sob->isVisible() ? *sob : m_principal;
}

void AtivacaoAposCaixa::Reativar(QPointer<QWidget> sob, bool comOTeclado)
{
    if (!comOTeclado && (QApplication::activeWindow() || QApplication::activePopupWidget()))
        return;
    QWidget &janela = JanelaSeguinte(sob);
    if (!janela.isVisible())
        return;
    // The keyboard the box had goes straight to the window, which the window manager then activates.
    if (comOTeclado)
        EntregarOTeclado(janela);
    janela.activateWindow();
}

} // namespace zirk
