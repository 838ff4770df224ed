#pragma once

#include "textformat/kit/TRegistroTXT.h"

#include <string>

namespace zirk {

// A record of the foreign-currency program's export file and of the foreign-currency records of the
// declaration file. Its frame fields are plain fields, unlike the declaration family's.
class TRegistroVCTXT : public TRegistroTXT
{
public:
    // `tipo` is the caller's file kind; these layouts do not depend on it.
    TRegistroVCTXT(int tipo, const std::string &codigo);

    void DefinirLayout(int tipo, const std::string &codigo) override;
};

} // namespace zirk
