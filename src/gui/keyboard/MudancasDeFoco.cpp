/*
 * Connects a callback to QApplication's focusChanged signal, with its owner as the context object.
 */
#include "gui/keyboard/MudancasDeFoco.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace zirk {

QMetaObject::Connection OuvirMudancasDeFoco(QObject &dono, AoMudarFoco aoMudar)
{
    return QObject::connect(qApp, &QApplication::focusChanged, &dono, std::move(aoMudar));
}

} // namespace zirk
