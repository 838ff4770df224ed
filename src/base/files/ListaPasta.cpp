/*
 * Lists a folder by taking blocks of directory records from the kernel and turning each into a
 * name and a kind. Both Ler overloads empty the caller's vector and end in LerDaPosicao, which
 * appends from where the descriptor stands; one opens and closes the folder itself, the other
 * rewinds a descriptor that its caller keeps. A false result can leave in the vector the entries
 * read before the failure.
 */
#include "base/files/ListaPasta.h"

#include <cerrno>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zirk {

namespace {

// What an entry is, as its listing tells it; looked at (never through a link) when the file system
// does not tell. Empty when the entry is gone meanwhile.
bool TipoDe(int pasta, const dirent64 &entrada, ListaPasta::Tipo &tipo)
{
    using Tipo = ListaPasta::Tipo;
    switch (entrada.d_type) {
    case DT_REG:
        tipo = Tipo::Arquivo;
        return true;
    case DT_DIR:
        tipo = Tipo::Pasta;
        return true;
    case DT_LNK:
        tipo = Tipo::Ligacao;
        return true;
    case DT_UNKNOWN:
        break;
    default:
        tipo = Tipo::Outro;
        return true;
    }
    struct stat dados
    {
    };
    // A failed look drops this one entry; the listing goes on.
    if (::fstatat(pasta, entrada.d_name, &dados, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    tipo = S_ISREG(dados.st_mode) ? Tipo::Arquivo
        : S_ISDIR(dados.st_mode)  ? Tipo::Pasta
        : S_ISLNK(dados.st_mode)  ? Tipo::Ligacao
                                  : Tipo::Outro;
    return true;
}

} // namespace

bool ListaPasta::Ler(const std::string &caminho, std::vector<Entrada> &entradas)
{
    entradas.clear();
    const int pasta = ::open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return false;
    const bool lida = LerDaPosicao(pasta, entradas); // just opened, so at its start
    const int causa = errno;
    ::close(pasta);
    errno = causa;
    return lida;
}

bool ListaPasta::Ler(int pasta, std::vector<Entrada> &entradas)
{
    entradas.clear();
    // A descriptor already read to its end would otherwise list nothing.
    return ::lseek(pasta, 0, SEEK_SET) == 0 && LerDaPosicao(pasta, entradas);
}

bool ListaPasta::LerDaPosicao(int pasta, std::vector<Entrada> &entradas)
{
    // The records are read where they lie, so the block needs their alignment.
    alignas(dirent64) char bloco[16384];
    for (;;) {
        const ssize_t lidos = ::getdents64(pasta, bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0)
            return false;
        if (lidos == 0)
            return true;
        for (size_t posicao = 0; posicao < static_cast<size_t>(lidos);) {
            const auto *entrada = reinterpret_cast<const dirent64 *>(bloco + posicao);
            // Records vary in length: after two of 24 and 32 bytes the third starts at 56.
            // Stepping before the filter lets skipped entries advance too.
            posicao += entrada->d_reclen;
            const std::string_view nome = entrada->d_name;
            Tipo tipo {};
            if (nome != "." && nome != ".." && TipoDe(pasta, *entrada, tipo))
                entradas.push_back({std::string(nome), tipo});
        }
    }
}

} // namespace zirk
