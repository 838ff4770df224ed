#pragma once

#include "model/capitalgains/BemComumImovelMovelGanhoCapital.h"

namespace zirk {

// A movable asset sold: the common fields of real estate and movable assets, nothing more.
class BemMovelGanhoCapital : public BemComumImovelMovelGanhoCapital
{
};

} // namespace zirk
