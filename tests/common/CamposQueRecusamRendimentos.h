#pragma once

#include "common/CampoQueRecusa.h"

#include <vector>

namespace zirk::teste {

// The rows of the sheets of incomes, tax paid, variable income, abroad and rural activity (CamposQueRecusam.h
// gathers every row).
inline std::vector<CampoQueRecusa> CamposQueRecusamDosRendimentos()
{
    using caixapreta::FichaCompleta;
    return {};
}

} // namespace zirk::teste
