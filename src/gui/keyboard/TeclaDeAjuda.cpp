/*
 * Turns an unmodified F1 press into a call of the help opener and reports other events as not
 * taken.
 */
#include "gui/keyboard/TeclaDeAjuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace zirk {

TeclaDeAjuda::TeclaDeAjuda(AbrirAjuda abrir)
    : m_abrir(std::move(abrir))
{
}

bool TeclaDeAjuda::Tratar(QObject &objeto, const QEvent &evento) const
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const auto &tecla = static_cast<const QKeyEvent &>(evento);
    if (tecla.key() != Qt::Key_F1 || tecla.modifiers() != Qt::NoModifier)
        return false;
    if (qobject_cast<const QMenu *>(&objeto))
        return false;
    // With no focused widget the event's receiver stands in, and the opener gets null when that is
    // no widget either.
    const QWidget *foco = QApplication::focusWidget();
    m_abrir(foco ? foco : qobject_cast<const QWidget *>(&objeto));
    return true;
}

} // namespace zirk
