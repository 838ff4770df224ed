#pragma once

#include "model/foreigncurrency/FamiliaVariacaoCambial.h"

#include <algorithm>

namespace zirk {

// The items of one kind as the repository read them; the collection holds the only references to
// the list and its items and frees them when the last holder of the iterator lets it go.
class ColecaoVariacaoCambial final : public ColecaoDe<FamiliaVariacaoCambial>
{
    using Base = ColecaoDe<FamiliaVariacaoCambial>;

public:
    using Base::Base;

    VariacaoCambial *BuscarPorNumeroItem(int numero) const override
    {
        Primeiro(); // the empty list's index error, as Primeiro gives it
        auto pos = std::ranges::find(Lista(), numero, &VariacaoCambial::GetNumeroItem);
        return pos == Lista().end() ? nullptr : *pos;
    }
};

} // namespace zirk
