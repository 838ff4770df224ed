#include "store/core/ArquivosLidos.h"

#include <sys/stat.h>

namespace zirk {

namespace {

// Empty when there is no file.
std::string IdentidadeNoDisco(const std::string &caminho)
{
    struct stat dados
    {
    };
    if (::lstat(caminho.c_str(), &dados) != 0)
        return "";
    return std::to_string(dados.st_dev) + ":" + std::to_string(dados.st_ino) + ":"
        + std::to_string(dados.st_size) + ":" + std::to_string(dados.st_mtim.tv_sec) + "."
        + std::to_string(dados.st_mtim.tv_nsec);
}

} // namespace

void ArquivosLidos::Anotar(const std::vector<std::string> &caminhos)
{
    m_arquivos.clear();
    for (const std::string &caminho : caminhos)
        m_arquivos.emplace_back(caminho, IdentidadeNoDisco(caminho));
}

void ArquivosLidos::AnotarGravado(const std::string &caminho)
{
    for (auto &[lido, identidade] : m_arquivos)
        if (lido == caminho)
            identidade = IdentidadeNoDisco(caminho);
}

std::string ArquivosLidos::AlteradoPorOutro() const
{
    for (const auto &[caminho, lido] : m_arquivos)
        if (IdentidadeNoDisco(caminho) != lido)
            return caminho;
    return "";
}

} // namespace zirk
