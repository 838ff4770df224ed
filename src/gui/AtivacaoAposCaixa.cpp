#include "gui/AtivacaoAposCaixa.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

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
    if (evento->type() != QEvent::Hide || !objeto->isWidgetType())
        return false;
    auto *caixa = static_cast<QWidget *>(objeto);
    if (caixa->isWindow() && caixa->isModal()) {
        QPointer<QWidget> sob = JanelaSob(*caixa);
        // The window manager is left its moment first; whatever the closing led to (another box) too.
        QTimer::singleShot(EsperaPeloGerenciadorMs, this, [this, sob] { Reativar(sob); });
    }
    return false;
}

void AtivacaoAposCaixa::Reativar(QPointer<QWidget> sob)
{
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    // A box still open (the one under the closed box, or a new one) is the window that takes the keys.
    QWidget *janela = QApplication::activeModalWidget();
    if (!janela)
        janela = sob && sob->isVisible() ? sob.data() : &m_principal;
    if (janela->isVisible())
        janela->activateWindow();
}

} // namespace zirk
