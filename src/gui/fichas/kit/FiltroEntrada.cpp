/*
 * Runs an action when its control gains the focus, and lets the event go on.
 */
#include "gui/fichas/kit/FiltroEntrada.h"

#include <QFocusEvent>
#include <QTimer>

namespace zirk {

FiltroEntrada::FiltroEntrada(QWidget *controle, std::function<void()> acao)
    : QObject(controle)
    , m_acao(std::move(acao))
{
    controle->installEventFilter(this);
}

bool FiltroEntrada::eventFilter(QObject *, QEvent *evento)
{
    if (evento->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    // Coming back to the window or from a popup does not count as entering the control.
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] { m_acao(); });
    // The action runs from the event loop, after this focus change has been handled.
    return false;
}

} // namespace zirk
