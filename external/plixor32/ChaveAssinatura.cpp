/*
 * Keeps the folder of the signing key as state shared by the process, guarded by one mutex, and
 * reads the key from there.
 */
#include "ChaveAssinatura.h"

#include "base/settings/ArquivoIni.h"
#include "base/settings/TIni.h"

#include <mutex>

namespace plixor32 {

namespace {

std::mutex &Trava()
{
    static std::mutex trava;
    return trava;
}

std::string &Pasta()
{
    static std::string pasta = "./";
    return pasta;
}

} // namespace

void ChaveAssinatura::DefinirPasta(const std::string &pasta)
{
    std::lock_guard<std::mutex> guarda(Trava());
    Pasta() = pasta.empty() ? std::string("./") : zirk::TIni::NormalizarPasta(pasta);
}

std::string ChaveAssinatura::Ler()
{
    std::string caminho;
    {
        // The lock covers only the copy of the path; the file is read after its release.
        std::lock_guard<std::mutex> guarda(Trava());
        caminho = Pasta() + NomeArquivo;
    }
    zirk::ArquivoIni arquivo(caminho);
    arquivo.Carregar();
    return arquivo.Ler("Assinatura", "Chave").value_or("");
}

} // namespace plixor32
