#pragma once

#include "common/CampoQueRecusa.h"

#include <vector>

namespace zirk::teste {

// The rows of the sheets of people, payments, donations, assets, debts and the bank's fields
// (CamposQueRecusam.h gathers every row).
inline std::vector<CampoQueRecusa> CamposQueRecusamDasPessoas()
{
    using caixapreta::FichaCompleta;
    return {};
}

} // namespace zirk::teste
