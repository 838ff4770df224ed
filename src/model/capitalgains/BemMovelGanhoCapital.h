#pragma once

#include "model/capitalgains/BemComumImovelMovelGanhoCapital.h"

namespace zirk {

// A movable asset sold: the common fields of real estate and movable assets, nothing more.
class BemMovelGanhoCapital : public BemComumImovelMovelGanhoCapital
{
public:
    // The sheet that shows these assets, which their pending issues name.
    static constexpr const char *Ficha = "Ganhos de Capital - Bens Móveis";
};

} // namespace zirk
