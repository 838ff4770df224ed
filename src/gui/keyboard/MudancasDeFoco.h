#pragma once

#include <QMetaObject>

#include <functional>

class QObject;
class QWidget;

namespace zirk {

// What a part of the program does as the keyboard moves from one control to another, in any window: the
// control that had it and the one that has it now (either none, when the program's windows lose it or get
// it back).
using AoMudarFoco = std::function<void(QWidget *antes, QWidget *agora)>;

// The one place that hears the application's focus move, which only the keyboard's room watches: `aoMudar`
// hears every move until the connection returned is let go or `dono` goes. The others ask here (the main
// window follows the focus for its pending issues, a field given the keyboard back waits for its window).
QMetaObject::Connection OuvirMudancasDeFoco(QObject &dono, AoMudarFoco aoMudar);

} // namespace zirk
