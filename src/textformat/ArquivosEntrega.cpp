/*
 * Derives sibling file names by swapping the extension; only ReciboExistente consults the disk.
 */
#include "textformat/ArquivosEntrega.h"

#include "model/common/Texto.h"

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

bool Existe(const fs::path &caminho)
{
    // With an error code, a path that cannot be queried counts as absent instead of throwing.
    std::error_code erro;
    return fs::exists(caminho, erro);
}

std::string ComExtensao(const std::string &arquivo, const char *extensao)
{
    return fs::path(arquivo).replace_extension(extensao).string();
}

} // namespace

std::string ArquivosEntrega::Recibo(const std::string &arquivoEntrega)
{
    return ComExtensao(arquivoEntrega, ExtensaoRecibo);
}

std::string ArquivosEntrega::ReciboExistente(const std::string &arquivoEntrega)
{
    const std::string completo = Recibo(arquivoEntrega);
    const fs::path caminho(arquivoEntrega);
    const fs::path curto
        = caminho.parent_path() / (Texto::Copiar(caminho.stem().string(), 0, 8) + ExtensaoRecibo);
    // The full name wins when both files exist and also when neither does, so the returned path
    // may name no file.
    return Existe(completo) || !Existe(curto) ? completo : curto.string();
}

std::string ArquivosEntrega::Declaracao(const std::string &arquivo)
{
    return ComExtensao(arquivo, ExtensaoEntrega);
}

} // namespace zirk
