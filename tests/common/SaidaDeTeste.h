#pragma once

#include <filesystem>
#include <string>

namespace zirk::teste {

// The folder of the test executable that runs, found from the executable itself rather than from the
// path of the build it was made in: a build tree copied elsewhere runs, and writes, in its own folders.
inline std::filesystem::path PastaDoExecutavel()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Where a test leaves a file for people to look at (a picture of a window, a printed page): the
// suite's own folder under build/, whatever folder the executable was started from, so that nothing
// a test writes lands in the source tree.
inline std::filesystem::path ArquivoDeSaida(const std::string &nome)
{
    return PastaDoExecutavel() / nome;
}

} // namespace zirk::teste
