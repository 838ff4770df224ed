#include "model/common/LeituraArquivo.h"

#include <filesystem>
#include <fstream>

namespace zirk {

bool LeituraArquivo::LerTudo(const std::string &caminho, std::string &bytes)
{
    bytes.clear();
    // A folder opens as a stream on some systems and reports a size that is no size at all.
    std::error_code erro;
    if (std::filesystem::is_directory(caminho, erro))
        return false;
    std::ifstream arquivo(caminho, std::ios::binary | std::ios::ate);
    if (!arquivo)
        return false;
    std::streamoff tamanho = arquivo.tellg();
    if (tamanho < 0)
        return false;
    bytes.resize(static_cast<size_t>(tamanho));
    arquivo.seekg(0);
    arquivo.read(bytes.data(), tamanho);
    bytes.resize(static_cast<size_t>(arquivo.gcount()));
    return !arquivo.bad() && arquivo.gcount() == tamanho;
}

char *LeituraArquivo::LerTudo(const std::string &caminho, void *(*alocar)(size_t), void (*liberar)(void *),
                              size_t &tamanho)
{
    tamanho = 0;
    std::error_code erro;
    if (std::filesystem::is_directory(caminho, erro))
        return nullptr;
    std::ifstream arquivo(caminho, std::ios::binary | std::ios::ate);
    if (!arquivo)
        return nullptr;
    const std::streamoff total = arquivo.tellg();
    if (total < 0)
        return nullptr;
    // One byte at least: an empty file is read too, and some allocators give nothing for zero.
    auto *bytes = static_cast<char *>(alocar(static_cast<size_t>(total) + 1));
    if (!bytes)
        return nullptr;
    arquivo.seekg(0);
    arquivo.read(bytes, total);
    if (arquivo.bad() || arquivo.gcount() != total) {
        liberar(bytes);
        return nullptr;
    }
    tamanho = static_cast<size_t>(total);
    return bytes;
}

std::vector<std::string_view> LeituraArquivo::SepararLinhas(std::string_view conteudo)
{
    std::vector<std::string_view> linhas;
    while (!conteudo.empty()) {
        size_t fim = conteudo.find('\n');
        std::string_view linha = conteudo.substr(0, fim);
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        linhas.push_back(linha);
        if (fim == std::string_view::npos)
            break;
        conteudo.remove_prefix(fim + 1);
    }
    return linhas;
}

} // namespace zirk
