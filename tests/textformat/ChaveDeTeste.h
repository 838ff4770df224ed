#pragma once

#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"

#include <string>

namespace zirk::teste {

// An application folder of its own with a signing key, which the checksum library reads, and the
// settings of that folder, which also holds their GRAVADAS and TRANSMITIDAS.
class ChaveDeTeste
{
public:
    explicit ChaveDeTeste(const std::string &chave = "chave de teste")
    {
        if (!chave.empty())
            pasta.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=" + chave + "\r\n");
    }

    PastaTemporaria pasta;
    TIni configuracao {pasta.Caminho().string()};
};

} // namespace zirk::teste
