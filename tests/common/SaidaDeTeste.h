#pragma once

#include <filesystem>
#include <string>

namespace zirk::teste {

// Where a test leaves a file for people to look at (a picture of a window, a printed page): the
// suite's own folder under build/, whatever folder the executable was started from, so that nothing
// a test writes lands in the source tree.
inline std::filesystem::path ArquivoDeSaida(const std::string &nome)
{
    return std::filesystem::path(ZIRK_TEST_BINARY_DIR) / nome;
}

} // namespace zirk::teste
