#pragma once

#include "common/model/TabelasDeTeste.h"
#include "common/model/TabelasRuraisDeTeste.h"

namespace zirk::teste {

// The test tables with the rows the rural records look up.
class TabelasRurais : public TabelasDeTeste
{
public:
    TabelasRurais() { AcrescentarTabelasRurais(**this); }
};

} // namespace zirk::teste
