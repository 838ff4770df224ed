#pragma once

#include "common/PastaTemporaria.h"
#include "model/common/TIni.h"

#include <string>

namespace zirk::teste {

// An application folder of its own with a signing key: the settings point at the folder and the
// checksum library reads its key from there.
class ChaveDeTeste
{
public:
    explicit ChaveDeTeste(const std::string &chave = "chave de teste")
    {
        if (!chave.empty())
            pasta.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=" + chave + "\r\n");
        TIni::Iniciar(pasta.Caminho().string());
    }

    PastaTemporaria pasta;
};

} // namespace zirk::teste
