#include "base/files/SegundosNomes.h"
#include "base/files/LeituraArquivo.h"
#include "base/files/Temporarios.h"
#include "base/files/Travas.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zirk {

using namespace disco;

namespace {

// The bytes of `origem` into the new file `destino`, flushed to the disk, the copy held under its
// kernel's lock from its making: the descriptor that holds it, to be closed; -1 (errno set, nothing
// left behind) when any step fails.
int Copiar(const Simulador &simulador, const fs::path &origem, const std::string &destino)
{
    std::string bytes;
    if (!LeituraArquivo::LerTudo(origem.string(), bytes))
        return -1;
    const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    const int vigia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (vigia >= 0)
        ::flock(vigia, LOCK_EX | LOCK_NB);
    const int causa = vigia < 0
        ? errno
        : Encher(simulador, fd, destino, {bytes}, Permissoes(AT_FDCWD, origem.c_str(), 0), true);
    if (vigia < 0)
        ::close(fd);
    if (causa) {
        if (vigia >= 0)
            ::close(vigia);
        errno = causa;
        Descartar(destino);
        return -1;
    }
    return vigia;
}

// `outro`, a free name, becomes a second name of `origem`; where the medium makes no hard links
// (FAT or exFAT memory sticks, network shares, another file system) it becomes a whole copy of it.
bool SegundoNome(const Simulador &simulador, const fs::path &origem, const std::string &outro)
{
    if (!Falhar(simulador, outro, GravacaoSegura::Etapa::Ligacao)
        && ::link(origem.c_str(), outro.c_str()) == 0)
        return true;
    const int copia = Copiar(simulador, origem, outro);
    if (copia < 0)
        return false;
    ::close(copia);
    return true;
}

// A second name for the file `origem`, given atomically: `nome` is replaced, never missing. No
// data is copied where the medium makes hard links, so that this needs no room on the disk.
bool LigarComo(const Simulador &simulador, const fs::path &origem, const std::string &nome)
{
    if (Falhar(simulador, nome, GravacaoSegura::Etapa::Renomeacao))
        return false;
    const std::string temporario = NomeLivre(nome);
    if (temporario.empty() || !SegundoNome(simulador, origem, temporario))
        return false;
    if (std::rename(temporario.c_str(), nome.c_str()) != 0) {
        const int causa = errno;
        ::unlink(temporario.c_str());
        errno = causa;
        return false;
    }
    return true;
}

} // namespace

namespace disco {

int SegundoNomeTravado(const Simulador &simulador, const fs::path &origem, const std::string &outro)
{
    // The lock of the file itself, which its second name shares from the moment it bears it.
    const int fd = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (TravarAberto(simulador, fd, origem.string()) == GravacaoSegura::Travamento::Ocupada) {
        ::close(fd);
        errno = GravacaoSegura::TravaOcupada;
        return -1;
    }
    if (!Falhar(simulador, outro, GravacaoSegura::Etapa::Ligacao)
        && ::link(origem.c_str(), outro.c_str()) == 0)
        return fd;
    ::close(fd);
    return Copiar(simulador, origem, outro);
}

} // namespace disco

bool GravacaoSegura::GuardarCopia(const std::string &arquivo, const std::string &copia) const
{
    return LigarComo(m_simulador, arquivo, copia);
}

} // namespace zirk
