#pragma once

#include <string>

namespace plixor32 {

// The signing key is a setting of the program folder, never part of the library: the file
// PLIXOR32.INI of the folder given last (the current folder until then), section Assinatura, key
// Chave. It is read at each use, so a key changed on disk takes effect at once.
class ChaveAssinatura
{
public:
    static constexpr const char *NomeArquivo = "PLIXOR32.INI";

    static void DefinirPasta(const std::string &pasta);
    // The key as written in the file; empty when the file or the key is missing.
    static std::string Ler();
};

} // namespace plixor32
