#pragma once

#include "common/model/TabelasDeTeste.h"

namespace zirk::teste {

// The test tables with the rows the rural records look up.
class TabelasRurais : public TabelasDeTeste
{
public:
    TabelasRurais() { AcrescentarRurais(); }
};

} // namespace zirk::teste
