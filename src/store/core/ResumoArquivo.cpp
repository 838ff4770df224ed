#include "store/core/ResumoArquivo.h"

#include "base/files/LeituraArquivo.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace zirk {

namespace {

// zlib counts lengths in its own unsigned type: a longer piece is taken in several.
uint32_t Continuar(uint32_t crc, std::string_view bytes)
{
    uLong valor = crc;
    while (!bytes.empty()) {
        const size_t vez = std::min<size_t>(bytes.size(), UINT_MAX);
        valor = ::crc32(valor, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(vez));
        bytes.remove_prefix(vez);
    }
    return static_cast<uint32_t>(valor);
}

} // namespace

ResumoArquivo ResumoArquivo::DeBytes(std::string_view bytes)
{
    return ResumoArquivo(Estado::Lido, bytes.size(), Continuar(0, bytes));
}

ResumoArquivo ResumoArquivo::DePartes(const GravacaoSegura::Partes &partes)
{
    uint64_t tamanho = 0;
    uint32_t crc = 0;
    for (std::string_view parte : partes) {
        tamanho += parte.size();
        crc = Continuar(crc, parte);
    }
    return ResumoArquivo(Estado::Lido, tamanho, crc);
}

ResumoArquivo ResumoArquivo::DoArquivo(const std::string &caminho, size_t limite)
{
    size_t tamanho = 0;
    const int fd = LeituraArquivo::Abrir(caminho, tamanho, LeituraArquivo::Ligacao::Recusar);
    if (fd < 0)
        return errno == ENOENT ? Ausente() : Ilegivel();
    const ResumoArquivo resumo = DoAberto(fd, limite);
    ::close(fd);
    return resumo;
}

ResumoArquivo ResumoArquivo::DoAberto(int fd, size_t limite)
{
    // Read in blocks, never whole: a declaration is read to be compared at every save.
    char bloco[64 * 1024];
    uint64_t tamanho = 0;
    uint32_t crc = 0;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return Ilegivel();
    for (;;) {
        const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0)
            return Ilegivel();
        if (lidos == 0)
            return ResumoArquivo(Estado::Lido, tamanho, crc);
        tamanho += static_cast<uint64_t>(lidos);
        if (tamanho > limite)
            return Ilegivel();
        crc = Continuar(crc, std::string_view(bloco, static_cast<size_t>(lidos)));
    }
}

} // namespace zirk
