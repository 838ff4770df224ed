#include "gui/keyboard/GanchosDeEventos.h"

#include <utility>

namespace zirk {

GanchosDeEventos::GanchosDeEventos(QObject &observado, std::vector<GanchoDeEventos> ganchos)
    : m_observado(&observado)
    , m_ganchos(std::move(ganchos))
{
    observado.installEventFilter(this);
}

// Before the hooks' owner goes: what it does as it goes moves the focus and hides windows, which no hook
// of a half-destroyed owner may see.
GanchosDeEventos::~GanchosDeEventos()
{
    if (m_observado)
        m_observado->removeEventFilter(this);
}

bool GanchosDeEventos::eventFilter(QObject *objeto, QEvent *evento)
{
    for (const GanchoDeEventos &gancho : m_ganchos)
        if (gancho(*objeto, *evento))
            return true;
    return false;
}

} // namespace zirk
