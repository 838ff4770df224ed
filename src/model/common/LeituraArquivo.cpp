#include "model/common/LeituraArquivo.h"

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

// The open file and its size, or -1 (errno set) when it cannot be opened or is no regular file. The
// name is looked at first, so that nothing but a regular file is ever opened; the open never waits
// and the open file is looked at again, should the name have been given to something else meanwhile.
int AbrirArquivo(const std::string &caminho, size_t &tamanho, LeituraArquivo::Ligacao ligacao)
{
    const bool semLigacao = ligacao == LeituraArquivo::Ligacao::Recusar;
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

// Up to `tamanho` bytes of the open file into `destino`, and closes it: how many were read.
size_t LerEFechar(int fd, char *destino, size_t tamanho)
{
    size_t lidos = 0;
    while (lidos < tamanho) {
        const ssize_t n = ::read(fd, destino + lidos, tamanho - lidos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lidos += static_cast<size_t>(n);
    }
    const int causa = errno;
    ::close(fd);
    errno = causa;
    return lidos;
}

} // namespace

bool LeituraArquivo::LerTudo(const std::string &caminho, std::string &bytes, Ligacao ligacao)
{
    bytes.clear();
    size_t tamanho = 0;
    const int fd = AbrirArquivo(caminho, tamanho, ligacao);
    if (fd < 0)
        return false;
    bytes.resize(tamanho);
    const size_t lidos = LerEFechar(fd, bytes.data(), tamanho);
    bytes.resize(lidos);
    return lidos == tamanho;
}

char *LeituraArquivo::LerTudo(const std::string &caminho, void *(*alocar)(size_t), void (*liberar)(void *),
                              size_t &tamanho, Ligacao ligacao)
{
    tamanho = 0;
    size_t total = 0;
    const int fd = AbrirArquivo(caminho, total, ligacao);
    if (fd < 0)
        return nullptr;
    // One byte at least: an empty file is read too, and some allocators give nothing for zero.
    auto *bytes = static_cast<char *>(alocar(total + 1));
    if (!bytes) {
        ::close(fd);
        return nullptr;
    }
    if (LerEFechar(fd, bytes, total) != total) {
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
