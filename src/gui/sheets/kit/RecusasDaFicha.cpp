#include "gui/sheets/kit/RecusasDaFicha.h"

#include <algorithm>

namespace zirk {

void RecusasDaFicha::Marcar(QWidget &campo)
{
    if (std::find(m_campos.begin(), m_campos.end(), &campo) == m_campos.end())
        m_campos.emplace_back(&campo);
}

void RecusasDaFicha::Desmarcar(const QWidget *campo)
{
    std::erase_if(m_campos,
                  [campo](const QPointer<QWidget> &marcado) { return !marcado || marcado == campo; });
}

QWidget *RecusasDaFicha::Campo() const
{
    for (const QPointer<QWidget> &campo : m_campos)
        if (campo && campo->isVisible() && campo->isEnabled())
            return campo;
    return nullptr;
}

} // namespace zirk
