#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zirk {

// The names the printed forms give to the months of the year and to the herd's species, by position.
inline constexpr std::array<const char *, 12> MesesPorExtenso {
    "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

inline constexpr std::array<const char *, 12> MesesAbreviados {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                               "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// "JAN" for month 0 up to "DEZ" for month 11; empty outside the year.
inline std::string MesAbreviado(int mes)
{
    return mes >= 0 && mes < 12 ? MesesAbreviados[std::size_t(mes)] : "";
}

inline constexpr std::array<const char *, 5> EspeciesDoRebanho {
    "Bovinos e bufalinos", "Suínos", "Caprinos e ovinos", "Asininos, eqüinos e muares", "Outros"};

} // namespace zirk
