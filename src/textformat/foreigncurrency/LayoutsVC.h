#pragma once

#include "textformat/kit/TabelaLayouts.h"

#include <string_view>

namespace zirk {

// The record layouts of the foreign-currency records: the header "GC" of the foreign-currency
// program's export file and the records "70" to "78" that carry its items into the declaration file.
class LayoutsVC
{
public:
    static constexpr std::string_view CodigoCabecalho = "GC";

    static const TabelaLayouts &Tabela();
};

} // namespace zirk
