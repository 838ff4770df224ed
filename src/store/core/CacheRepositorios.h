#pragma once

#include "model/common/IdDeclaracao.h"
#include "store/core/IRepositorioZirkXML.h"

#include <array>
#include <optional>

namespace zirk {

// The cache slots of the store: for each kind of repository (tipocache), a copy of the key of the
// declaration whose data that repository holds. A slot's pointer stays valid until the slot changes.
class CacheRepositorios
{
public:
    // nullptr for an empty slot and for a kind outside 0 to tipocache::Quantidade - 1.
    const IdDeclaracao *Obter(int tipo) const;
    // nullptr empties the slot; a kind outside the table is ignored.
    void Definir(const IdDeclaracao *id, int tipo);
    // Every slot empty: every repository reloads on its next access.
    void Esvaziar();

private:
    std::array<std::optional<IdDeclaracao>, tipocache::Quantidade> m_slots;
};

} // namespace zirk
