#pragma once

#include "textformat/kit/TabelaLayouts.h"

#include <string_view>

namespace zirk {

// The record layouts of the declaration family of files: the declaration file and its backup copy,
// last year's declaration file and the delivery receipt.
class LayoutsZirk
{
public:
    // The system name the header's "SISTEMA" holds; the header's record code is its first two
    // characters, so the header's line begins with its own code like every other line.
    static constexpr std::string_view NomeSistema = "ZIRK";
    static constexpr std::string_view CodigoCabecalho = NomeSistema.substr(0, 2);

    // Last year's file (kind 5), the receipt (kind 6), and the declaration file for any other kind.
    static const TabelaLayouts &Tabela(int tipo);
};

} // namespace zirk
