#pragma once

#include <QString>
#include <QWidget>

namespace zirk {

// The one box of its kind that a window owns, made on first use as the window's child, which frees
// it: each use fills it again, so the window keeps one however often it asks.
template<class Caixa> Caixa &CaixaDaJanela(QWidget &dono)
{
    if (auto *caixa = dono.findChild<Caixa *>(QString(), Qt::FindDirectChildrenOnly))
        return *caixa;
    return *new Caixa(&dono);
}

} // namespace zirk
