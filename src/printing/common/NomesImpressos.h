#pragma once

#include <array>

namespace zirk {

// The names the printed forms give to the months of the year and to the herd's species, by position.
inline constexpr std::array<const char *, 12> MesesPorExtenso {
    "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

inline constexpr std::array<const char *, 5> EspeciesDoRebanho {
    "Bovinos e bufalinos", "Suínos", "Caprinos e ovinos", "Asininos, eqüinos e muares", "Outros"};

} // namespace zirk
