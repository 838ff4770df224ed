#include "base/files/Abandonados.h"
#include "base/files/GravacaoSegura.h"
#include "base/files/ListaPasta.h"
#include "base/files/PassosDoDisco.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace zirk {

using namespace disco;

namespace {

// A temporary file this old belongs to a write that will never finish.
constexpr auto IdadeAbandono = std::chrono::minutes(10);

// On a local disk, a temporary file whose lock nobody holds and that is this old was left by a write
// that ended: a live one locks its file as soon as it makes it, and the minute covers that moment.
constexpr auto IdadeAbandonoLocal = std::chrono::minutes(1);

// Whether the open folder lies on a disk of this computer, where every program that writes it runs
// here and sees the others' kernel's locks. A network share, or a FUSE medium (whose locks, where it
// keeps any, are this computer's own), is not.
bool DiscoLocal(int pasta)
{
    struct statfs dados
    {
    };
    if (::fstatfs(pasta, &dados) != 0)
        return false;
    switch (static_cast<unsigned long>(dados.f_type)) {
    case 0xEF53: // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x794C7630: // overlayfs
    case 0x2FC12FC1: // zfs
    case 0x3153464A: // jfs
    case 0x52654973: // reiserfs
    case 0xCA451A4E: // bcachefs
    case 0x4D44: // fat
    case 0x2011BAB0: // exfat
    case 0x7366746E: // ntfs3
        return true;
    default:
        return false;
    }
}

// Whether a write still running holds the file of the open folder (its kernel's lock is held).
bool EmUso(int pasta, const char *nome)
{
    const int fd = ::openat(pasta, nome, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool travado = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return travado;
}

// Whether the temporary file `dados` of the open folder belongs to no write still running.
bool Largado(int pasta, const char *nome, const struct stat &dados, bool local, time_t agora)
{
    const auto idade = [agora](time_t desde) {
        return std::chrono::seconds(agora - desde);
    };
    // Elsewhere a write of another computer may hold a lock this one never sees: only a file whose
    // content and name both stood still that long is left.
    const bool velho = local
        ? idade(dados.st_mtime) >= IdadeAbandonoLocal
        : idade(dados.st_mtime) >= IdadeAbandono && idade(dados.st_ctime) >= IdadeAbandono;
    return velho && !EmUso(pasta, nome);
}

// The identity of the name `nome` of the open folder, when it bears a regular file.
std::optional<GravacaoSegura::Identidade> IdentidadeNaPasta(int pasta, const std::string &nome)
{
    struct stat dados
    {
    };
    if (::fstatat(pasta, nome.c_str(), &dados, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(dados.st_mode))
        return std::nullopt;
    return GravacaoSegura::Identidade {dados.st_dev, dados.st_ino};
}

// The file of `arquivos` whose name of the form `forma` the entry bears (a regular file's); the end when
// none.
template<class Forma>
std::vector<std::string>::const_iterator DeQual(const std::vector<std::string> &arquivos,
                                                const ListaPasta::Entrada &entrada, Forma forma)
{
    if (entrada.tipo != ListaPasta::Tipo::Arquivo)
        return arquivos.end();
    return std::find_if(arquivos.begin(), arquivos.end(),
                        [&](const std::string &arquivo) { return forma(entrada.nome, arquivo); });
}

// Removes from the open folder the names of a kept form (GravacaoSegura::GuardadoDe) of the files named
// `arquivos` that a save killed between making one and deciding on what its exchange took out left, and
// whose lock nobody holds: each is a second name of its file still, or of a temporary file of it (what
// the exchange took out), and holds nothing of its own. `entradas` is the folder's listing.
void RemoverGuardadosLargados(int pasta, const std::vector<std::string> &arquivos,
                              const std::vector<ListaPasta::Entrada> &entradas)
{
    if (std::none_of(entradas.begin(), entradas.end(), [&](const ListaPasta::Entrada &entrada) {
            return DeQual(arquivos, entrada, GravacaoSegura::GuardadoDe) != arquivos.end();
        }))
        return;
    std::vector<std::pair<std::string, GravacaoSegura::Identidade>> proprios; // each file, or a temporary
    for (const std::string &arquivo : arquivos)
        if (const auto identidade = IdentidadeNaPasta(pasta, arquivo))
            proprios.emplace_back(arquivo, *identidade);
    for (const ListaPasta::Entrada &entrada : entradas) {
        const auto arquivo = DeQual(arquivos, entrada, GravacaoSegura::TemporarioDe);
        if (arquivo != arquivos.end())
            if (const auto identidade = IdentidadeNaPasta(pasta, entrada.nome))
                proprios.emplace_back(*arquivo, *identidade);
    }
    for (const ListaPasta::Entrada &entrada : entradas) {
        const auto arquivo = DeQual(arquivos, entrada, GravacaoSegura::GuardadoDe);
        if (arquivo == arquivos.end())
            continue;
        const auto identidade = IdentidadeNaPasta(pasta, entrada.nome);
        if (identidade
            && std::find(proprios.begin(), proprios.end(), std::pair(*arquivo, *identidade)) != proprios.end()
            && !EmUso(pasta, entrada.nome.c_str()))
            ::unlinkat(pasta, entrada.nome.c_str(), 0);
    }
}

} // namespace

namespace disco {

void RemoverAbandonadosNaPasta(int pasta, const std::vector<std::string> &arquivos)
{
    std::vector<ListaPasta::Entrada> entradas;
    if (!ListaPasta::Ler(pasta, entradas))
        return;
    RemoverGuardadosLargados(pasta, arquivos, entradas);
    std::optional<bool> local; // looked at once a temporary file is found
    const time_t agora = ::time(nullptr);
    for (const ListaPasta::Entrada &entrada : entradas) {
        if (DeQual(arquivos, entrada, GravacaoSegura::TemporarioDe) == arquivos.end())
            continue;
        struct stat dados
        {
        };
        if (::fstatat(pasta, entrada.nome.c_str(), &dados, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(dados.st_mode))
            continue;
        if (!local)
            local = DiscoLocal(pasta);
        if (Largado(pasta, entrada.nome.c_str(), dados, *local, agora))
            ::unlinkat(pasta, entrada.nome.c_str(), 0);
    }
}

} // namespace disco

void GravacaoSegura::RemoverTemporariosAbandonados(const std::string &pasta,
                                                   const std::vector<std::string> &arquivos)
{
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoverAbandonadosNaPasta(fd, arquivos);
    ::close(fd);
}

bool GravacaoSegura::Abandonado(const std::string &caminho)
{
    std::error_code erro;
    const auto escrito = fs::last_write_time(caminho, erro);
    return !erro && escrito < fs::file_time_type::clock::now() - IdadeAbandono;
}

} // namespace zirk
