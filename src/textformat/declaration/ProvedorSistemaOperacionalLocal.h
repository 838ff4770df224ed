#pragma once

#include "textformat/declaration/IProvedorSistemaOperacional.h"

namespace zirk {

// The running system's version from uname: a platform outside the table, whose release "6.1.0-..."
// gives major 6 and minor 1.
class ProvedorSistemaOperacionalLocal : public IProvedorSistemaOperacional
{
public:
    std::optional<VersaoSistemaOperacional> ObterVersao() const override;
};

} // namespace zirk
