#pragma once

#include <optional>

namespace zirk {

// A value rounded at a decimal place without writing its decimal expansion, as amounts are rounded
// by the thousand when files and reports are written.
class Arredondamento
{
public:
    Arredondamento() = delete;

    // The absolute value in units of its `casas`-th decimal place (0 to 4), rounded half away from
    // zero as its exact decimal expansion rounds; empty when those units reach 4e15 or the value is
    // not finite.
    static std::optional<long long> Unidades(double valor, int casas);
};

} // namespace zirk
