#include "store/core/ConteudoArquivo.h"

#include "base/files/LeituraArquivo.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zirk {

ConteudoArquivo::ConteudoArquivo(std::string bytes)
    : m_estado(Estado::Lido)
    , m_bytes(std::make_shared<const std::string>(std::move(bytes)))
{
}

ConteudoArquivo ConteudoArquivo::DeBytes(std::string_view bytes)
{
    return ConteudoArquivo(std::string(bytes));
}

ConteudoArquivo ConteudoArquivo::DePartes(const GravacaoSegura::Partes &partes)
{
    return ConteudoArquivo(GravacaoSegura::Juntar(partes));
}

ConteudoArquivo ConteudoArquivo::DoArquivo(const std::string &caminho, size_t limite)
{
    std::string bytes;
    if (LeituraArquivo::LerTudo(caminho, bytes, LeituraArquivo::Ligacao::Recusar, limite))
        return ConteudoArquivo(std::move(bytes));
    return ConteudoArquivo(errno == ENOENT ? Estado::Ausente : Estado::Ilegivel);
}

bool ConteudoArquivo::Confere(const std::string &caminho) const
{
    size_t tamanho = 0;
    const int fd = LeituraArquivo::Abrir(caminho, tamanho, LeituraArquivo::Ligacao::Recusar);
    if (fd < 0)
        return errno == ENOENT && m_estado == Estado::Ausente;
    const bool confere = ConfereAberto(fd);
    ::close(fd);
    return confere;
}

bool ConteudoArquivo::ConfereAberto(int fd) const
{
    if (fd < 0)
        return m_estado == Estado::Ausente;
    if (m_estado != Estado::Lido || ::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    // Read in blocks, never whole: a declaration is compared at every save.
    const std::string &esperado = *m_bytes;
    char bloco[64 * 1024];
    size_t lidos = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return lidos == esperado.size();
        const auto vez = static_cast<size_t>(n);
        if (vez > esperado.size() - lidos || std::memcmp(bloco, esperado.data() + lidos, vez) != 0)
            return false;
        lidos += vez;
    }
}

bool ConteudoArquivo::operator==(const ConteudoArquivo &outro) const
{
    if (m_estado == Estado::Ilegivel || m_estado != outro.m_estado)
        return false;
    return m_estado == Estado::Ausente || m_bytes == outro.m_bytes || *m_bytes == *outro.m_bytes;
}

} // namespace zirk
