#include "base/files/LeituraArquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zirk {

namespace {

// The errno that refuses a file of this kind, or 0 for a regular file.
int Recusa(mode_t modo)
{
    if (S_ISREG(modo))
        return 0;
    if (S_ISDIR(modo))
        return EISDIR;
    if (S_ISLNK(modo))
        return ELOOP;
    return LeituraArquivo::NaoEArquivoComum;
}

// Up to `tamanho` bytes of the open file from its start into `destino`: how many were read.
size_t LerDoInicio(int fd, char *destino, size_t tamanho)
{
    size_t lidos = 0;
    while (lidos < tamanho) {
        const ssize_t n = ::pread(fd, destino + lidos, tamanho - lidos, static_cast<off_t>(lidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lidos += static_cast<size_t>(n);
    }
    return lidos;
}

// Closes the file keeping errno, which tells why a read stopped.
void Fechar(int fd)
{
    const int causa = errno;
    ::close(fd);
    errno = causa;
}

} // namespace

int LeituraArquivo::Abrir(const std::string &caminho, size_t &tamanho, Ligacao ligacao)
{
    const bool semLigacao = ligacao == Ligacao::Recusar;
    struct stat estado
    {
    };
    if ((semLigacao ? ::lstat(caminho.c_str(), &estado) : ::stat(caminho.c_str(), &estado)) != 0)
        return -1;
    if (const int causa = Recusa(estado.st_mode)) {
        errno = causa;
        return -1;
    }
    const int fd = ::open(caminho.c_str(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (semLigacao ? O_NOFOLLOW : 0));
    if (fd < 0)
        return -1;
    if (const int causa = ::fstat(fd, &estado) != 0 ? errno : Recusa(estado.st_mode)) {
        ::close(fd);
        errno = causa;
        return -1;
    }
    tamanho = static_cast<size_t>(estado.st_size);
    return fd;
}

bool LeituraArquivo::LerAberto(int fd, std::string &bytes, size_t limite)
{
    bytes.clear();
    struct stat estado
    {
    };
    if (::fstat(fd, &estado) != 0)
        return false;
    const auto tamanho = static_cast<size_t>(estado.st_size);
    // The size is the one the file has now: the read takes no more of it, however it grows.
    if (tamanho > limite) {
        errno = GrandeDemais;
        return false;
    }
    bytes.resize(tamanho);
    bytes.resize(LerDoInicio(fd, bytes.data(), tamanho));
    return bytes.size() == tamanho;
}

bool LeituraArquivo::LerTudo(const std::string &caminho, std::string &bytes, Ligacao ligacao, size_t limite)
{
    bytes.clear();
    size_t tamanho = 0;
    const int fd = Abrir(caminho, tamanho, ligacao);
    if (fd < 0)
        return false;
    const bool lido = LerAberto(fd, bytes, limite);
    Fechar(fd);
    return lido;
}

char *LeituraArquivo::LerTudo(const std::string &caminho, void *(*alocar)(size_t), void (*liberar)(void *),
                              size_t &tamanho, Ligacao ligacao, size_t limite)
{
    tamanho = 0;
    size_t total = 0;
    const int fd = Abrir(caminho, total, ligacao);
    if (fd < 0)
        return nullptr;
    if (total > limite) {
        ::close(fd);
        errno = GrandeDemais;
        return nullptr;
    }
    // One byte at least: an empty file is read too, and some allocators give nothing for zero.
    auto *bytes = static_cast<char *>(alocar(total + 1));
    if (!bytes) {
        ::close(fd);
        return nullptr;
    }
    const size_t lidos = LerDoInicio(fd, bytes, total);
    Fechar(fd);
    if (lidos != total) {
        liberar(bytes);
        return nullptr;
    }
    tamanho = total;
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
