/*
 * Keeps one declaration key per repository kind in a map, where a missing entry means an empty
 * slot.
 */
#include "store/core/CacheRepositorios.h"

namespace zirk {

const IdDeclaracao *CacheRepositorios::Obter(int tipo) const
{
    const auto slot = m_slots.find(tipo);
    return slot == m_slots.end() ? nullptr : &slot->second;
}

void CacheRepositorios::Definir(const IdDeclaracao *id, int tipo)
{
    if (!id) {
        m_slots.erase(tipo);
        return;
    }
    // try_emplace leaves a filled slot untouched, so the new key has to be assigned separately.
    const auto [slot, novo] = m_slots.try_emplace(tipo, *id);
    if (!novo)
        slot->second = *id;
}

void CacheRepositorios::Esvaziar()
{
    m_slots.clear();
}

} // namespace zirk
