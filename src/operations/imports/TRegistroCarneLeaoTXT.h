#pragma once

#include "textformat/kit/TRegistroTXT.h"

#include <string>

namespace zirk {

// A line of the carnê-leão program's export file. Only the monthly record "02" has fields; every
// field is text, the values being digits in centavos.
class TRegistroCarneLeaoTXT : public TRegistroTXT
{
public:
    static constexpr int Tipo = 2;
    static constexpr const char *CodigoMes = "02";

    TRegistroCarneLeaoTXT(int tipo, const std::string &codigo);

    // The fields of "02" for the file kind 2; none for another kind or code.
    void DefinirLayout(int tipo, const std::string &codigo) override;
};

} // namespace zirk
