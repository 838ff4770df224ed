#pragma once

#include "printing/common/ColunaMensal.h"

#include <array>
#include <string>

namespace zirk {

// The monthly incomes from individuals and from abroad of the holder or of the dependants as both
// prints read them: the section's title (the report's and the text mode's), the caption of the year's
// totals in each, and the columns.
struct TabelaMensal
{
    std::string titulo;
    std::string tituloNoTexto;
    std::string total;
    std::string totalNoTexto;
    const std::array<ColunaMensal, 7> &colunas;
};

} // namespace zirk
