/*
 * Keeps what a file held as pieces of bytes under shared ownership, and compares it later with a
 * file on disk or with another such value. The factories settle the state: bytes given or read
 * make it Lido, a failed read makes it Ausente or Ilegivel. Both comparisons feed their bytes in
 * order to one Percurso, which remembers where it stopped, so neither side's cuts need to match
 * the other's.
 */
#include "store/core/ConteudoArquivo.h"

#include "base/files/LeituraArquivo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace zirk {

namespace {

// A walk through pieces of bytes in order, which bytes given in order are compared with.
class Percurso
{
public:
    explicit Percurso(const GravacaoSegura::Partes &partes)
        : m_partes(partes)
    {
    }

    // Whether the next `n` bytes of the pieces are those; the walk goes past them.
    bool Confere(const char *bytes, size_t n)
    {
        while (n > 0) {
            if (!Pular())
                return false;
            const std::string_view parte = m_partes[m_parte].substr(m_posicao);
            const size_t vez = std::min(n, parte.size());
            if (std::memcmp(bytes, parte.data(), vez) != 0)
                return false;
            bytes += vez;
            n -= vez;
            m_posicao += vez;
        }
        return true;
    }
    // Whether every byte of the pieces was walked past.
    bool Fim() { return !Pular(); }

private:
    // To a piece with bytes left; false when none is.
    bool Pular()
    {
        // A loop, not a single step, so that empty pieces are passed over too; after it a true
        // result promises at least one byte, which keeps `vez` above zero.
        while (m_parte < m_partes.size() && m_posicao == m_partes[m_parte].size()) {
            ++m_parte;
            m_posicao = 0;
        }
        return m_parte < m_partes.size();
    }

    const GravacaoSegura::Partes &m_partes;
    size_t m_parte = 0;
    size_t m_posicao = 0;
};

} // namespace

ConteudoArquivo::ConteudoArquivo(Bytes bytes)
    : m_estado(Estado::Lido)
    , m_bytes(std::make_shared<const Bytes>(std::move(bytes)))
{
}

ConteudoArquivo ConteudoArquivo::DeBytes(std::string_view bytes)
{
    return Tomar(std::string(bytes));
}

ConteudoArquivo ConteudoArquivo::Tomar(std::string bytes)
{
    // The string goes to its final place before a view of it is taken: a short string may hold its
    // bytes inside the object, and a view made before the move would point at the old one.
    auto dono = std::make_shared<const std::string>(std::move(bytes));
    return ConteudoArquivo(Bytes {{*dono}, dono});
}

ConteudoArquivo ConteudoArquivo::DePartes(GravacaoSegura::Partes partes, std::shared_ptr<const void> dono)
{
    return ConteudoArquivo(Bytes {std::move(partes), std::move(dono)});
}

ConteudoArquivo ConteudoArquivo::DoArquivo(const std::string &caminho, size_t limite)
{
    std::string bytes;
    if (LeituraArquivo::LerTudo(caminho, bytes, LeituraArquivo::Ligacao::Recusar, limite))
        return Tomar(std::move(bytes));
    // errno still comes from the failed read; a call put in between could change it and turn a
    // missing file into an unreadable one.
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
    // The caller's descriptor is moved, and stays wherever the reading stopped.
    if (m_estado != Estado::Lido || ::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    // Read in blocks, never whole: a declaration is compared at every save.
    Percurso esperado(m_bytes->partes);
    char bloco[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // The file ended: it agrees only if the pieces ended too. With pieces of 30 and 100000
        // bytes, a first block of 65536 takes 30 and 65506, the next the other 34494, and Fim is
        // true.
        if (n == 0)
            return esperado.Fim();
        if (!esperado.Confere(bloco, static_cast<size_t>(n)))
            return false;
    }
}

bool ConteudoArquivo::operator==(const ConteudoArquivo &outro) const
{
    // An Ilegivel value differs even from itself.
    if (m_estado == Estado::Ilegivel || m_estado != outro.m_estado)
        return false;
    if (m_estado == Estado::Ausente || m_bytes == outro.m_bytes)
        return true;
    // Pieces "ab", "c" equal "a", "bc": the second call takes "b" from the first piece, then "c".
    Percurso esperado(m_bytes->partes);
    for (const std::string_view parte : outro.m_bytes->partes)
        if (!esperado.Confere(parte.data(), parte.size()))
            return false;
    return esperado.Fim();
}

} // namespace zirk
