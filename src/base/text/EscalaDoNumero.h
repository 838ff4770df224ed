#pragma once

#include <string_view>

namespace zirk {

// Whether a number being typed in the Brazilian form, `antes`, keeps the places of its digits once a run
// of its characters is taken out, leaving `depois`: false when the decimal separator went and a digit
// after it stayed, as a word deleted across "1234,|56" would leave 123456, a hundred times the value.
bool EscalaMantida(std::string_view antes, std::string_view depois);

// Whether a thousands point stands among the decimals of a number written in the Brazilian form
// ("1,5.5"), where no number is written with one: dropping it would make another number of it.
bool PontoNosDecimais(std::string_view texto);

} // namespace zirk
