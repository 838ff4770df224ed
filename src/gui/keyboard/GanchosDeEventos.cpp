#include "gui/keyboard/GanchosDeEventos.h"

#include <QCoreApplication>

#include <utility>

namespace zirk {

GanchosDeEventos::GanchosDeEventos(QCoreApplication &aplicacao, std::vector<GanchoDeEventos> ganchos)
    : m_aplicacao(aplicacao)
    , m_ganchos(std::move(ganchos))
{
    m_aplicacao.installEventFilter(this);
}

// Before the hooks' owner goes: what it does as it goes moves the focus and hides windows, which no hook
// of a half-destroyed owner may see.
GanchosDeEventos::~GanchosDeEventos()
{
    m_aplicacao.removeEventFilter(this);
}

bool GanchosDeEventos::eventFilter(QObject *objeto, QEvent *evento)
{
    for (const GanchoDeEventos &gancho : m_ganchos)
        if (gancho(*objeto, *evento))
            return true;
    return false;
}

} // namespace zirk
