/*
 * Carries out the small disk operations a replaced file needs: resolving links, choosing
 * permissions, writing, flushing and opening the folder. Failures travel through errno, so the
 * cause is saved wherever a later close or unlink could overwrite it. Falhar stands before the
 * write, permission and flush steps and can make them fail as a disk would. Encher joins those
 * steps in one sequence and takes over the descriptor it is given.
 */
#include "base/files/PassosDoDisco.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/uio.h>
#include <vector>

namespace zirk {

using namespace disco;

namespace {

// The pieces in order, as many at a time as one call takes; a call that writes part of them is
// continued where it stopped.
bool EscreverTudo(int fd, const GravacaoSegura::Partes &partes)
{
    // Only pointers and lengths are copied, so that they can be moved forward after a partial
    // write; the caller's bytes must stay alive. Empty pieces are left out because a call with
    // nothing but those would return 0, which is taken below for a full disk.
    std::vector<iovec> blocos;
    blocos.reserve(partes.size());
    for (std::string_view parte : partes)
        if (!parte.empty())
            blocos.push_back({const_cast<char *>(parte.data()), parte.size()});
    size_t proximo = 0;
    while (proximo < blocos.size()) {
        // The system refuses a call with more than IOV_MAX pieces.
        const auto quantos = static_cast<int>(std::min<size_t>(blocos.size() - proximo, IOV_MAX));
        ssize_t n = ::writev(fd, &blocos[proximo], quantos);
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so a cause is given here instead of a stale one.
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        auto escritos = static_cast<size_t>(n);
        // With pieces of 10, 20 and 30 bytes and 15 written, the first is passed, 5 bytes remain,
        // and the second then starts 5 bytes further on with 15 left.
        while (proximo < blocos.size() && escritos >= blocos[proximo].iov_len)
            escritos -= blocos[proximo++].iov_len;
        if (escritos > 0) {
            blocos[proximo].iov_base = static_cast<char *>(blocos[proximo].iov_base) + escritos;
            blocos[proximo].iov_len -= escritos;
        }
    }
    return true;
}

// Gives the new file the old one's permissions. A medium that keeps none (FAT or exFAT through FUSE,
// some network shares) refuses; the content is what matters, so the file keeps those it was made with.
void DarPermissoes(const Simulador &simulador, int fd, const std::string &caminho, mode_t modo)
{
    if (!Falhar(simulador, caminho, GravacaoSegura::Etapa::Permissoes))
        ::fchmod(fd, modo);
}

} // namespace

namespace disco {

bool Falhar(const Simulador &simulador, const std::string &caminho, GravacaoSegura::Etapa etapa)
{
    if (!simulador || !simulador(caminho, etapa))
        return false;
    switch (etapa) {
    case GravacaoSegura::Etapa::Escrita:
        errno = ENOSPC;
        break;
    case GravacaoSegura::Etapa::Ligacao:
        errno = EXDEV;
        break;
    case GravacaoSegura::Etapa::Permissoes:
        errno = EPERM;
        break;
    case GravacaoSegura::Etapa::Descarga:
    case GravacaoSegura::Etapa::Devolucao:
        errno = EIO;
        break;
    case GravacaoSegura::Etapa::Troca:
        errno = EINVAL;
        break;
    case GravacaoSegura::Etapa::Trava:
        errno = ENOLCK;
        break;
    case GravacaoSegura::Etapa::Espera:
        errno = EWOULDBLOCK;
        break;
    // Stages without a case of their own, such as Renomeacao, fail like a read-only disk.
    default:
        errno = EROFS;
    }
    return true;
}

fs::path Resolver(const std::string &caminho)
{
    fs::path atual(caminho);
    std::error_code erro;
    // The bound ends a circle of links; the path reached by then is returned, still a link.
    for (int saltos = 0; saltos < 40 && fs::is_symlink(atual, erro); ++saltos) {
        fs::path alvo = fs::read_symlink(atual, erro);
        if (erro)
            break;
        // A relative target counts from the link's own folder: a/b pointing to ../c becomes
        // a/../c.
        atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
    }
    return atual;
}

fs::path PastaDe(const fs::path &arquivo)
{
    return arquivo.has_parent_path() ? arquivo.parent_path() : fs::path(".");
}

mode_t PermissoesDeArquivoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    // A mask of 022 leaves 0644.
    return 0666 & ~mascara;
}

mode_t Permissoes(int pasta, const char *nome, int opcoes)
{
    struct stat atual
    {
    };
    // The mask drops the file type and keeps the setuid, setgid and sticky bits: 0100640 gives
    // 0640. Anything but a regular file, or a failed look, gets a new file's permissions.
    if (::fstatat(pasta, nome, &atual, opcoes) == 0 && S_ISREG(atual.st_mode))
        return atual.st_mode & 07777;
    return PermissoesDeArquivoNovo();
}

bool Descarregar(const Simulador &simulador, int fd, const std::string &caminho)
{
    if (Falhar(simulador, caminho, GravacaoSegura::Etapa::Descarga))
        return false;
    // A signal that lands during the flush interrupts only the wait: the flush is asked again.
    int resultado;
    do
        resultado = ::fsync(fd);
    while (resultado != 0 && errno == EINTR);
    return resultado == 0;
}

bool DescarregarPastaDe(const Simulador &simulador, const fs::path &pasta)
{
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool descarregada = Descarregar(simulador, fd, pasta.string());
    const int causa = errno;
    ::close(fd);
    errno = causa;
    return descarregada;
}

int Encher(const Simulador &simulador, int fd, const std::string &caminho,
           const GravacaoSegura::Partes &conteudo, std::optional<mode_t> modo, bool descarregar)
{
    // The chain stops at the first failure, leaving its errno for the lines below.
    bool ok = !Falhar(simulador, caminho, GravacaoSegura::Etapa::Escrita) && EscreverTudo(fd, conteudo)
        && (!descarregar || Descarregar(simulador, fd, caminho));
    if (ok && modo)
        DarPermissoes(simulador, fd, caminho, *modo);
    // This counts only when a step failed: after a success errno may hold what a refused fchmod
    // left, which is not reported.
    int causa = errno;
    // Some file systems report a failed write only at the close, so it can still spoil a good
    // result; an earlier cause is kept. The descriptor is closed on every path, and the caller
    // must not close it again.
    if (::close(fd) != 0 && ok) {
        ok = false;
        causa = errno;
    }
    return ok ? 0 : causa;
}

void Descartar(const std::string &arquivo)
{
    const int causa = errno;
    ::unlink(arquivo.c_str());
    errno = causa;
}

bool RecusaLigacoes(GravacaoSegura::Ligacao ligacao)
{
    return ligacao == GravacaoSegura::Ligacao::Recusar
        || ligacao == GravacaoSegura::Ligacao::RecusarComAPasta;
}

int AbrirPasta(const fs::path &arquivo, bool semLigacao)
{
    const int fd = ::open(PastaDe(arquivo).c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | (semLigacao ? O_NOFOLLOW : 0));
    // Linux answers ENOTDIR for a link opened with both flags, even one that leads to a folder, so
    // lstat tells a link from an ordinary file in the folder's place.
    if (fd < 0 && semLigacao && errno == ENOTDIR) {
        // A link to something that is no folder is still a link.
        struct stat entrada
        {
        };
        if (::lstat(PastaDe(arquivo).c_str(), &entrada) == 0 && S_ISLNK(entrada.st_mode))
            errno = ELOOP;
    }
    return fd;
}

bool MesmoArquivo(const struct stat &um, const struct stat &outro)
{
    // Inode numbers are unique only within one device, so both must match; hard links to one file
    // compare equal.
    return um.st_dev == outro.st_dev && um.st_ino == outro.st_ino;
}

} // namespace disco

} // namespace zirk
