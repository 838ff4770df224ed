#pragma once

#include <QApplication>

namespace zirk {

// The hourglass (or another cursor over it, such as the arrow a message box needs in the middle of a
// long task) for the life of the object: the cursor before it comes back however the work ends.
class CursorEspera
{
public:
    explicit CursorEspera(Qt::CursorShape forma = Qt::WaitCursor) { QApplication::setOverrideCursor(forma); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

} // namespace zirk
