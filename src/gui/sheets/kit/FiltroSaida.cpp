#include "gui/sheets/kit/FiltroSaida.h"

#include <QApplication>
#include <QFocusEvent>

namespace zirk {

FiltroSaida::FiltroSaida(AoSair aoSair, AoEntrar aoEntrar)
    : m_aoSair(std::move(aoSair))
    , m_aoEntrar(std::move(aoEntrar))
{
}

void FiltroSaida::Observar(QWidget *controle)
{
    controle->installEventFilter(this);
    // The buttons of a group box lose the focus themselves.
    for (QWidget *filho : controle->findChildren<QWidget *>())
        filho->installEventFilter(this);
}

void FiltroSaida::Devolver(QWidget *controle)
{
    m_devolvendo = true;
    controle->setFocus();
    m_devolvendo = false;
}

bool FiltroSaida::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn && !m_devolvendo)
        m_aoEntrar(static_cast<QWidget *>(objeto));
    if (evento->type() != QEvent::FocusOut || m_devolvendo)
        return false;
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
        return false;
    // Into the control's own pop-up (the grid of a code box) is no leaving either.
    for (QObject *destino = QApplication::focusWidget(); destino; destino = destino->parent())
        if (destino == objeto)
            return false;
    m_aoSair(static_cast<QWidget *>(objeto));
    return false;
}

} // namespace zirk
