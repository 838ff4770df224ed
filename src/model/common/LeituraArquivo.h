#pragma once

#include <string>

namespace zirk {

// Reads a whole file into memory in one go, as the bytes on disk.
class LeituraArquivo
{
public:
    // False when the file cannot be opened or read; `bytes` then holds what was read, if anything.
    static bool LerTudo(const std::string &caminho, std::string &bytes);
};

} // namespace zirk
