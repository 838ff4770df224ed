#include "store/core/ResumoArquivo.h"

#include "base/files/LeituraArquivo.h"

// The digest's own functions, which bring in the digest alone where the program is linked with the
// library's archive (the program's start loads no cryptographic library), rather than the library's
// whole machinery of algorithms looked up by name.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cerrno>
#include <unistd.h>

namespace zirk {

namespace {

// The digest of bytes given in pieces.
class Soma
{
public:
    Soma() { ::SHA256_Init(&m_contexto); }
    void Somar(std::string_view bytes) { ::SHA256_Update(&m_contexto, bytes.data(), bytes.size()); }
    ResumoArquivo::Digesto Fim()
    {
        ResumoArquivo::Digesto digesto {};
        ::SHA256_Final(digesto.data(), &m_contexto);
        return digesto;
    }

private:
    SHA256_CTX m_contexto;
};

} // namespace

ResumoArquivo ResumoArquivo::DeBytes(std::string_view bytes)
{
    Soma soma;
    soma.Somar(bytes);
    return ResumoArquivo(Estado::Lido, bytes.size(), soma.Fim());
}

ResumoArquivo ResumoArquivo::DePartes(const GravacaoSegura::Partes &partes)
{
    uint64_t tamanho = 0;
    Soma soma;
    for (std::string_view parte : partes) {
        tamanho += parte.size();
        soma.Somar(parte);
    }
    return ResumoArquivo(Estado::Lido, tamanho, soma.Fim());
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
    Soma soma;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return Ilegivel();
    for (;;) {
        const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0)
            return Ilegivel();
        if (lidos == 0)
            return ResumoArquivo(Estado::Lido, tamanho, soma.Fim());
        tamanho += static_cast<uint64_t>(lidos);
        if (tamanho > limite)
            return Ilegivel();
        soma.Somar(std::string_view(bloco, static_cast<size_t>(lidos)));
    }
}

} // namespace zirk
