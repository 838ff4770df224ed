#pragma once

#include "textformat/kit/TRegistroTXT.h"

#include <string>

namespace zirk {

// A line of the rural cash-book program's export file. Only the record "04" has fields; every field
// is text, the values being digits in centavos.
class TRegistroAtividadeRuralTXT : public TRegistroTXT
{
public:
    static constexpr int Tipo = 8;
    static constexpr const char *CodigoReceitasDespesas = "04";

    TRegistroAtividadeRuralTXT(int tipo, const std::string &codigo);

    // The seven fields of "04" for the file kind 8; none for another kind or code.
    void DefinirLayout(int tipo, const std::string &codigo) override;
};

} // namespace zirk
