#include "store/core/CacheRepositorios.h"

namespace zirk {

const IdDeclaracao *CacheRepositorios::Obter(int tipo) const
{
    if (tipo < 0 || tipo >= tipocache::Quantidade)
        return nullptr;
    const std::optional<IdDeclaracao> &slot = m_slots[static_cast<size_t>(tipo)];
    return slot ? &*slot : nullptr;
}

void CacheRepositorios::Definir(const IdDeclaracao *id, int tipo)
{
    if (tipo < 0 || tipo >= tipocache::Quantidade)
        return;
    std::optional<IdDeclaracao> &slot = m_slots[static_cast<size_t>(tipo)];
    if (id)
        slot = *id;
    else
        slot.reset();
}

void CacheRepositorios::Esvaziar()
{
    for (std::optional<IdDeclaracao> &slot : m_slots)
        slot.reset();
}

} // namespace zirk
