/*
 * Builds and recognises file names made of CPF, exercise, kind and extension; Nome, Mascaras and
 * EhEntrega must agree on that pattern. The companion names come from swapping the extension, and
 * only ReciboExistente looks at the disk.
 */
#include "textformat/kit/ArquivosEntrega.h"

#include "base/text/Texto.h"

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

bool Existe(const fs::path &caminho)
{
    // With an error code, a path that cannot be queried counts as absent instead of raising.
    std::error_code erro;
    return fs::exists(caminho, erro);
}

constexpr int Retificadora = 1;
constexpr size_t DigitosCPF = 11;

std::string Tipo(bool retificadora)
{
    return retificadora ? "-RETIF" : "-ORIGI";
}

std::string ComExtensao(const std::string &arquivo, const char *extensao)
{
    return fs::path(arquivo).replace_extension(extensao).string();
}

} // namespace

std::string ArquivosEntrega::Nome(const IdDeclaracao &id, const std::string &extensao)
{
    return id.GetCPF() + "-" + Exercicio + Tipo(id.GetRetificadora() == Retificadora) + extensao;
}

std::vector<std::string> ArquivosEntrega::Mascaras(const char *exercicio)
{
    // One '?' for each digit of the CPF, written as a count: a run of them before the hyphen would
    // read as a trigraph.
    const std::string prefixo = std::string(DigitosCPF, '?') + "-" + exercicio;
    std::vector<std::string> mascaras;
    for (const char *extensao : {ExtensaoCopia, ExtensaoEntrega})
        for (bool retificadora : {false, true})
            mascaras.push_back(prefixo + Tipo(retificadora) + extensao);
    return mascaras;
}

bool ArquivosEntrega::EhEntrega(const std::string &nome)
{
    // The length is tested first because the substr below raises on a name shorter than the CPF.
    if (nome.size() < DigitosCPF || !Texto::SoDigitos(std::string_view(nome).substr(0, DigitosCPF)))
        return false;
    const std::string resto = nome.substr(DigitosCPF);
    const std::string exercicio = std::string("-") + Exercicio;
    return resto == exercicio + Tipo(false) + ExtensaoEntrega
        || resto == exercicio + Tipo(true) + ExtensaoEntrega;
}

std::string ArquivosEntrega::Recibo(const std::string &arquivoEntrega)
{
    return ComExtensao(arquivoEntrega, ExtensaoRecibo);
}

std::string ArquivosEntrega::ReciboExistente(const std::string &arquivoEntrega)
{
    const std::string completo = Recibo(arquivoEntrega);
    const fs::path caminho(arquivoEntrega);
    // For "12345678901-ZIRK-2007-2006-ORIGI.DEC" this is "12345678.REC" in the same folder.
    const fs::path curto
        = caminho.parent_path() / (Texto::Copiar(caminho.stem().string(), 0, 8) + ExtensaoRecibo);
    // The full name wins when both files exist and also when neither does, so the path returned
    // may name no file.
    return Existe(completo) || !Existe(curto) ? completo : curto.string();
}

std::string ArquivosEntrega::Declaracao(const std::string &arquivo)
{
    return ComExtensao(arquivo, ExtensaoEntrega);
}

} // namespace zirk
