#pragma once

#include <string_view>

namespace zirk {

// Whether a number being typed in the Brazilian form keeps the places of its digits once the run of its
// characters from `inicio` to `fim` (not included) is taken out: false when the decimal separator goes and
// a digit after it stays, as a word deleted across "1234,|56" would leave 123456, a hundred times the
// value. The run is the one taken out, never guessed from the text left: "29.060,29" left as "29" is the
// value's decimals or its first digits, as the run was.
bool EscalaMantida(std::string_view texto, size_t inicio, size_t fim);

// Whether a thousands point stands among the decimals of a number written in the Brazilian form
// ("1,5.5"), where no number is written with one: dropping it would make another number of it.
bool PontoNosDecimais(std::string_view texto);

} // namespace zirk
