#pragma once

#include "textformat/kit/TRegistroTXT.h"

#include <string>

namespace zirk {

// A line of the capital-gains program's export file: the header (code "ZE", the start of "ZENK2006")
// or a record "16" or "60" to "68" with its code and CPF in front; every line ends in "NR_CONTROLE",
// whose last five characters are the line's check value. A code without a layout gets the frame.
class TRegistroZenkTXT : public TRegistroTXT
{
public:
    static constexpr int Tipo = 4;
    static constexpr const char *CodigoCabecalho = "ZE";

    // The kind does not change the layouts.
    TRegistroZenkTXT(int tipo, const std::string &codigo);

    void DefinirLayout(int tipo, const std::string &codigo) override;
};

} // namespace zirk
