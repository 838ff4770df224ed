#pragma once

#include "model/common/IdDeclaracao.h"

#include <map>

namespace zirk {

// The cache slots of the store: for each kind of repository (tipocache), a copy of the key of the
// declaration whose data that repository holds. A slot's pointer stays valid until the slot changes.
class CacheRepositorios
{
public:
    // nullptr for an empty slot.
    const IdDeclaracao *Obter(int tipo) const;
    // nullptr empties the slot.
    void Definir(const IdDeclaracao *id, int tipo);
    // Every slot empty: every repository reloads on its next access.
    void Esvaziar();

private:
    // The kinds are spread over the integers; a few dozen hold a key at a time.
    std::map<int, IdDeclaracao> m_slots;
};

} // namespace zirk
