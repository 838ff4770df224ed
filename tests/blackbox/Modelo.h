#pragma once

#include <ostream>

namespace zirk::caixapreta {

// The two models of declaration, which the taxpayer chooses as the declaration is made.
enum class Modelo { Completa, Simplificada };

inline void PrintTo(Modelo modelo, std::ostream *saida)
{
    *saida << (modelo == Modelo::Completa ? "completa" : "simplificada");
}

} // namespace zirk::caixapreta
