#pragma once

#include <string_view>

namespace zirk {

// Whether a number being typed in the Brazilian form, `antes`, keeps the places of its digits once a run
// of its characters is taken out, leaving `depois`: false when the decimal separator went and a digit
// after it stayed, as a word deleted across "1234,|56" would leave 123456, a hundred times the value.
bool EscalaMantida(std::string_view antes, std::string_view depois);

} // namespace zirk
