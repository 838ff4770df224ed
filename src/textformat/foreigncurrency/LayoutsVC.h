#pragma once

#include "textformat/kit/TabelaLayouts.h"

#include <string_view>

namespace zirk {

// The record layouts of the foreign-currency records: the header of the foreign-currency program's
// export file and the records "70" to "78" that carry its items into the declaration file. The header's
// code is what its line begins with, "TA" of "TALV2006", as every other line's is: a header cut short is
// told by it.
class LayoutsVC
{
public:
    static constexpr std::string_view CodigoCabecalho = "TA";

    static const TabelaLayouts &Tabela();
};

} // namespace zirk
