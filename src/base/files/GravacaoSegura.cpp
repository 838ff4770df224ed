#include "base/files/GravacaoSegura.h"

#include "base/files/LeituraArquivo.h"
#include "base/files/ListaPasta.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

namespace zirk {

namespace {

namespace fs = std::filesystem;

// A temporary file is named "." + the file's name + Marca + this many random letters and digits: a
// name of the program's own for that one file, which no file of the user's bears by chance.
constexpr std::string_view Marca = ".zirk-";
constexpr size_t LetrasAleatorias = 6;
constexpr std::string_view Letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file this old belongs to a write that will never finish.
constexpr auto IdadeAbandono = std::chrono::minutes(10);
// On a local disk, a temporary file whose lock nobody holds and that is this old was left by a write
// that ended: a live one locks its file as soon as it makes it, and the minute covers that moment.
constexpr auto IdadeAbandonoLocal = std::chrono::minutes(1);
// How often a wait for a kernel's lock looks again.
constexpr auto IntervaloTrava = std::chrono::milliseconds(20);

using Simulador = GravacaoSegura::SimuladorFalha;

// True when the test's simulator refuses the step; errno then tells why, as the system would.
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
    default:
        errno = EROFS;
    }
    return true;
}

// The pieces in order, as many at a time as one call takes; a call that writes part of them is
// continued where it stopped.
bool EscreverTudo(int fd, const GravacaoSegura::Partes &partes)
{
    std::vector<iovec> blocos;
    blocos.reserve(partes.size());
    for (std::string_view parte : partes)
        if (!parte.empty())
            blocos.push_back({const_cast<char *>(parte.data()), parte.size()});
    size_t proximo = 0;
    while (proximo < blocos.size()) {
        const auto quantos = static_cast<int>(std::min<size_t>(blocos.size() - proximo, IOV_MAX));
        ssize_t n = ::writev(fd, &blocos[proximo], quantos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        auto escritos = static_cast<size_t>(n);
        while (proximo < blocos.size() && escritos >= blocos[proximo].iov_len)
            escritos -= blocos[proximo++].iov_len;
        if (escritos > 0) {
            blocos[proximo].iov_base = static_cast<char *>(blocos[proximo].iov_base) + escritos;
            blocos[proximo].iov_len -= escritos;
        }
    }
    return true;
}

// A symbolic link is followed to the file it names, so that saving keeps the link.
fs::path Resolver(const std::string &caminho)
{
    fs::path atual(caminho);
    std::error_code erro;
    for (int saltos = 0; saltos < 40 && fs::is_symlink(atual, erro); ++saltos) {
        fs::path alvo = fs::read_symlink(atual, erro);
        if (erro)
            break;
        atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
    }
    return atual;
}

fs::path PastaDe(const fs::path &arquivo)
{
    return arquivo.has_parent_path() ? arquivo.parent_path() : fs::path(".");
}

// The permissions of a new file: the usual ones, which the user's mask leaves.
mode_t PermissoesDeArquivoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

// The permissions a new version of the file `nome` of the folder `pasta` gets (AT_FDCWD: a path):
// the old file's, or the usual ones for a new file. `opcoes` as fstatat's (AT_SYMLINK_NOFOLLOW).
mode_t Permissoes(int pasta, const char *nome, int opcoes)
{
    struct stat atual
    {
    };
    if (::fstatat(pasta, nome, &atual, opcoes) == 0 && S_ISREG(atual.st_mode))
        return atual.st_mode & 07777;
    return PermissoesDeArquivoNovo();
}

// The open file's content, or the open folder's names, flushed to the disk; false (errno set) when
// it could not be. `caminho` is the file's or the folder's name, which the test's simulator is asked
// about.
bool Descarregar(const Simulador &simulador, int fd, const std::string &caminho)
{
    return !Falhar(simulador, caminho, GravacaoSegura::Etapa::Descarga) && ::fsync(fd) == 0;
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

// Gives the new file the old one's permissions. A medium that keeps none (FAT or exFAT through FUSE,
// some network shares) refuses; the content is what matters, so the file keeps those it was made with.
void DarPermissoes(const Simulador &simulador, int fd, const std::string &caminho, mode_t modo)
{
    if (!Falhar(simulador, caminho, GravacaoSegura::Etapa::Permissoes))
        ::fchmod(fd, modo);
}

// Fills the open file `fd` with the content, flushed to the disk when `descarregar`, gives it the
// permissions `modo` (none for a file made with its own, which matters only while its writer runs),
// and closes it; `caminho` is the name the test's simulator is asked about. 0 when the file is whole;
// otherwise the system's cause, and the caller removes the file.
int Encher(const Simulador &simulador, int fd, const std::string &caminho,
           const GravacaoSegura::Partes &conteudo, std::optional<mode_t> modo, bool descarregar)
{
    bool ok = !Falhar(simulador, caminho, GravacaoSegura::Etapa::Escrita) && EscreverTudo(fd, conteudo)
        && (!descarregar || Descarregar(simulador, fd, caminho));
    if (ok && modo)
        DarPermissoes(simulador, fd, caminho, *modo);
    int causa = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        causa = errno;
    }
    return ok ? 0 : causa;
}

// Removes a file of a write that failed, keeping the cause of the failure in errno.
void Descartar(const std::string &arquivo)
{
    const int causa = errno;
    ::unlink(arquivo.c_str());
    errno = causa;
}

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

// Takes the kernel's lock of the open file or folder, waiting as `espera` says while another holds it.
GravacaoSegura::Travamento TravarAberto(const Simulador &simulador, int fd, const std::string &caminho,
                                        GravacaoSegura::Espera espera = GravacaoSegura::Espera::Prazo)
{
    using Travamento = GravacaoSegura::Travamento;
    if (Falhar(simulador, caminho, GravacaoSegura::Etapa::Trava))
        return Travamento::SemTravas;
    std::optional<std::chrono::steady_clock::time_point> limite;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Travamento::Obtida;
        if (errno == EINTR)
            continue;
        // ENOLCK, EOPNOTSUPP, or EBADF from a share that locks only what is open for writing.
        if (errno != EWOULDBLOCK)
            return Travamento::SemTravas;
        const auto agora = std::chrono::steady_clock::now();
        if (!limite)
            limite = espera == GravacaoSegura::Espera::Nenhuma
                    || Falhar(simulador, caminho, GravacaoSegura::Etapa::Espera)
                ? agora
                : agora
                    + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        GravacaoSegura::PrazoTrava);
        if (agora >= *limite)
            return Travamento::Ocupada;
        std::this_thread::sleep_for(IntervaloTrava);
    }
}

// `outro`, a free name of the temporary files' form, becomes a second name of `origem` (or a whole copy,
// as SegundoNome), held under the kernel's lock from before it bears that name: a clean-up of temporary
// files takes one whose lock nobody holds once it is a minute old, and a second name bears the old
// file's times. The descriptor that holds the lock, to be closed once the name is no longer needed; -1
// (errno set, nothing left behind) when it could not be made, TravaOcupada when another kept the
// file's lock past PrazoTrava.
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

// A FUSE medium carries no kernel's lock to another computer.
bool DiscoFuse(int pasta)
{
    struct statfs dados
    {
    };
    return ::fstatfs(pasta, &dados) == 0 && static_cast<unsigned long>(dados.f_type) == 0x65735546;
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

// Removes from the open folder the temporary files of the files named `arquivos` that writes stopped
// half-way left there (a killed process) and that belong to no write still running (Largado): regular
// files bearing the program's own temporary name for one of those files, and nothing else but the names
// such writes left to keep another's file (RemoverGuardadosLargados).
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

// The random letters of a temporary file's name, drawn by the system in one call: a
// std::random_device made for each name first asks the processor what it offers (cpuid, which a
// virtual machine takes over at a cost of microseconds), and every lock taken makes a name. Where
// the system gives no random bytes, the library's device draws them.
std::string LetrasSorteadas()
{
    unsigned char bytes[LetrasAleatorias];
    if (::getentropy(bytes, sizeof bytes) != 0) {
        std::random_device aleatorio;
        std::uniform_int_distribution<int> sorteio(0, UCHAR_MAX);
        for (unsigned char &byte : bytes)
            byte = static_cast<unsigned char>(sorteio(aleatorio));
    }
    // A name only needs to be hard to guess and seldom taken (the creation refuses one that exists):
    // the slight lean of a byte's remainder toward the first letters does not matter.
    std::string letras;
    for (const unsigned char byte : bytes)
        letras += Letras[byte % Letras.size()];
    return letras;
}

// A new temporary file in the open folder, never through a link, with a free name of the temporary
// files' form for the file `nome`; -1 (errno set) when none could be made. The temporary files an
// earlier write of that file left behind, once abandoned, go first.
int CriarTemporario(int pasta, const std::string &nome, std::string &temporario)
{
    RemoverAbandonadosNaPasta(pasta, {nome});
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = "." + nome + std::string(Marca) + LetrasSorteadas();
        const int fd
            = ::openat(pasta, temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A free name of the temporary files' form beside `arquivo`, for a second name given next (the file
// is made and removed again); empty (errno set) when the folder takes no file.
std::string NomeLivre(const fs::path &arquivo)
{
    const int pasta = ::open(PastaDe(arquivo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return {};
    std::string nome;
    const int fd = CriarTemporario(pasta, arquivo.filename().string(), nome);
    const int causa = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlinkat(pasta, nome.c_str(), 0);
    }
    ::close(pasta);
    errno = causa;
    return fd < 0 ? std::string() : (PastaDe(arquivo) / nome).string();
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

// How a whole temporary file got a name that no file bore.
enum class Nomeacao {
    Ligada, // the name is a second one of the temporary file, which still bears its own
    Feita, // the temporary file was renamed: it bears the name alone
    Existe, // a file bore the name: nothing changed
    SemMeio, // the medium gives a name by neither way
    Falhou, // errno tells why
};

// Gives the whole file `temporario` of the open folder the name `nome` only where no file bears it, in one
// step of which only one of several processes wins: a hard link, or on a medium without them (FAT or exFAT,
// some network shares) a rename that refuses to replace. `caminho` is the name the test's simulator is
// asked about.
Nomeacao NomearSemSubstituir(const Simulador &simulador, int pasta, const std::string &temporario,
                             const std::string &nome, const std::string &caminho)
{
    if (!Falhar(simulador, caminho, GravacaoSegura::Etapa::Ligacao)) {
        if (::linkat(pasta, temporario.c_str(), pasta, nome.c_str(), 0) == 0)
            return Nomeacao::Ligada;
        if (errno == EEXIST) {
            // Over a network file system, a link that was made but whose answer was lost is told as a name
            // taken: the temporary file then bears two names.
            struct stat dados
            {
            };
            const bool ligada = ::fstatat(pasta, temporario.c_str(), &dados, AT_SYMLINK_NOFOLLOW) == 0
                && dados.st_nlink == 2;
            errno = EEXIST;
            return ligada ? Nomeacao::Ligada : Nomeacao::Existe;
        }
    }
    if (Falhar(simulador, caminho, GravacaoSegura::Etapa::Renomeacao))
        return Nomeacao::Falhou;
    if (::renameat2(pasta, temporario.c_str(), pasta, nome.c_str(), RENAME_NOREPLACE) == 0)
        return Nomeacao::Feita;
    switch (errno) {
    case EEXIST:
        return Nomeacao::Existe;
    case EINVAL:
    case ENOSYS:
    case ENOTSUP:
        return Nomeacao::SemMeio;
    default:
        return Nomeacao::Falhou;
    }
}

// How many names of a kept form a file may have beside it: the first, then "-2" to this number.
constexpr int MaximoGuardados = 100;

// The `numero`th name of the kept form `extensao` beside the file `nome`.
std::string NomeGuardado(const std::string &nome, std::string_view extensao, int numero)
{
    return nome + std::string(extensao) + (numero == 1 ? std::string() : "-" + std::to_string(numero));
}

// Gives the whole file `temporario` of the open folder `pasta` (`caminhoPasta` on the disk) the first
// free name of the kept form `extensao` beside the file `nome`, which no clean-up of temporary files
// takes; `guardado` gets its path. False when the disk gives it none: it stays under its temporary name.
bool NomearGuardado(const Simulador &simulador, int pasta, const fs::path &caminhoPasta,
                    const std::string &temporario, const std::string &nome, std::string_view extensao,
                    std::string &guardado)
{
    for (int numero = 1; numero <= MaximoGuardados; ++numero) {
        const std::string candidato = NomeGuardado(nome, extensao, numero);
        const std::string caminho = (caminhoPasta / candidato).string();
        switch (NomearSemSubstituir(simulador, pasta, temporario, candidato, caminho)) {
        case Nomeacao::Ligada:
            ::unlinkat(pasta, temporario.c_str(), 0);
            [[fallthrough]];
        case Nomeacao::Feita:
            guardado = caminho;
            return true;
        case Nomeacao::Existe:
            continue;
        case Nomeacao::SemMeio:
        case Nomeacao::Falhou:
            return false;
        }
    }
    return false;
}

// On a medium that gives a name by neither a link nor a rename that refuses to replace: the file created
// under its name, by the creation that fails when the name exists, and written after; `identidade` gets
// its identity. Nothing is left behind when it fails.
GravacaoSegura::Criacao CriarEEscrever(const Simulador &simulador, int pasta, const std::string &nome,
                                       const std::string &caminho, std::string_view conteudo,
                                       GravacaoSegura::Identidade &identidade)
{
    const int fd = ::openat(pasta, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? GravacaoSegura::Criacao::Existe : GravacaoSegura::Criacao::Falhou;
    struct stat dados
    {
    };
    ::fstat(fd, &dados);
    identidade = {dados.st_dev, dados.st_ino};
    if (const int causa = Encher(simulador, fd, caminho, {conteudo}, std::nullopt, false)) {
        ::unlinkat(pasta, nome.c_str(), 0);
        errno = causa;
        return GravacaoSegura::Criacao::Falhou;
    }
    return GravacaoSegura::Criacao::Criado;
}

bool RecusaLigacoes(GravacaoSegura::Ligacao ligacao)
{
    return ligacao == GravacaoSegura::Ligacao::Recusar
        || ligacao == GravacaoSegura::Ligacao::RecusarComAPasta;
}

// The file's folder opened for the writes in it; with `semLigacao` a link in the folder's place is
// refused (ELOOP). -1 (errno set) when it cannot be opened.
int AbrirPasta(const fs::path &arquivo, bool semLigacao)
{
    const int fd = ::open(PastaDe(arquivo).c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | (semLigacao ? O_NOFOLLOW : 0));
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

} // namespace

GravacaoSegura::Preparado::Preparado(std::string destino, int erro)
    : m_destino(std::move(destino))
    , m_erro(erro)
{
}

GravacaoSegura::Preparado::Preparado(std::string destino, int pasta, std::string nome, std::string temporario,
                                     SimuladorFalha simulador, Descarga descarga, int vigia)
    : m_destino(std::move(destino))
    , m_temporario(std::move(temporario))
    , m_erro(0)
    , m_pasta(pasta)
    , m_nome(std::move(nome))
    , m_simulador(std::move(simulador))
    , m_descarga(descarga)
    , m_vigia(vigia)
{
}

GravacaoSegura::Preparado::Preparado(Preparado &&outro) noexcept
    : m_destino(std::move(outro.m_destino))
    , m_temporario(std::exchange(outro.m_temporario, {}))
    , m_erro(outro.m_erro)
    , m_pasta(std::exchange(outro.m_pasta, -1))
    , m_nome(std::move(outro.m_nome))
    , m_simulador(std::move(outro.m_simulador))
    , m_descarga(outro.m_descarga)
    , m_vigia(std::exchange(outro.m_vigia, -1))
    , m_aParte(std::move(outro.m_aParte))
    , m_reserva(std::exchange(outro.m_reserva, {}))
    , m_reservaLigada(outro.m_reservaLigada)
{
}

GravacaoSegura::Preparado::~Preparado()
{
    if (!m_temporario.empty())
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
    LargarReserva();
    FecharPasta();
}

void GravacaoSegura::Preparado::FecharPasta()
{
    if (m_pasta >= 0)
        ::close(std::exchange(m_pasta, -1));
    if (m_vigia >= 0)
        ::close(std::exchange(m_vigia, -1));
}

bool GravacaoSegura::Preparado::Confirmar(Pasta pasta)
{
    if (m_temporario.empty()) {
        errno = m_erro;
        return false;
    }
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao)
        || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0) {
        m_erro = errno;
        return false;
    }
    m_temporario.clear();
    Concluir(pasta);
    return true;
}

bool GravacaoSegura::Preparado::ConfirmarConferindo(const Conferencia &conferir, Pasta pasta)
{
    if (m_temporario.empty()) {
        errno = m_erro;
        return false;
    }
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao) || !Nomear(conferir)) {
        m_erro = errno;
        // The content is in the file's place all the same: its name is made to last.
        if (m_erro == OutroAParte || m_erro == OutroPerdido)
            Concluir(pasta);
        errno = m_erro;
        return false;
    }
    Concluir(pasta);
    return true;
}

namespace {

// The file of the open folder `pasta` named `nome`, open for reading; -1 (errno set) when there is none.
int AbrirParaConferir(int pasta, const std::string &nome)
{
    return ::openat(pasta, nome.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

// Hands `conferir` the file the name holds (-1 when none); its answer.
bool Conferir(const GravacaoSegura::Preparado::Conferencia &conferir, int pasta, const std::string &nome)
{
    const int fd = AbrirParaConferir(pasta, nome);
    if (fd < 0 && errno != ENOENT)
        return false;
    const bool aceito = conferir(fd);
    if (fd >= 0)
        ::close(fd);
    return aceito;
}

// An open file, closed (and its kernel's lock given back) when this goes.
class Aberto
{
public:
    explicit Aberto(int fd)
        : m_fd(fd)
    {
    }
    ~Aberto()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Aberto(const Aberto &) = delete;
    Aberto &operator=(const Aberto &) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool SemTroca(int erro)
{
    return erro == EINVAL || erro == ENOSYS || erro == ENOTSUP;
}

bool MesmoArquivo(const struct stat &um, const struct stat &outro)
{
    return um.st_dev == outro.st_dev && um.st_ino == outro.st_ino;
}

} // namespace

int GravacaoSegura::Preparado::TravarLugar() const
{
    // The name may change hands while this one waits: the lock is taken again on the file bearing it,
    // a bounded number of times.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        struct stat antes
        {
        };
        if (::fstatat(m_pasta, m_nome.c_str(), &antes, AT_SYMLINK_NOFOLLOW) != 0)
            return -1;
        // What is no regular file is never opened here (a device woken, a FIFO): the check refuses it.
        if (!S_ISREG(antes.st_mode)) {
            errno = LeituraArquivo::NaoEArquivoComum;
            return -1;
        }
        // Open for writing, which a share asks of a file to be locked; a file this user may only read is
        // locked for reading, as a local disk does.
        int fd = ::openat(m_pasta, m_nome.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno != ENOENT)
            fd = AbrirParaConferir(m_pasta, m_nome);
        if (fd < 0)
            return -1;
        switch (TravarAberto(m_simulador, fd, m_destino)) {
        case Travamento::Ocupada:
            ::close(fd);
            errno = TravaOcupada;
            return -1;
        case Travamento::SemTravas:
            return fd;
        case Travamento::Obtida:
            break;
        }
        struct stat aberto
        {
        }, agora {};
        if (::fstat(fd, &aberto) == 0 && ::fstatat(m_pasta, m_nome.c_str(), &agora, AT_SYMLINK_NOFOLLOW) == 0
            && MesmoArquivo(aberto, agora))
            return fd;
        ::close(fd);
    }
    errno = TravaOcupada;
    return -1;
}

bool GravacaoSegura::Preparado::Nomear(const Conferencia &conferir)
{
    struct stat conteudo
    {
    };
    if (::fstatat(m_pasta, m_temporario.c_str(), &conteudo, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // Held from the check until the replacement. What cannot be locked (a link or what is no regular
    // file in the name, a file that cannot be opened) is checked as it is found.
    const Aberto lugar(TravarLugar());
    if (lugar.Fd() < 0 && (errno == TravaOcupada || errno == ENOENT))
        return errno == ENOENT && NomearSemArquivo(conferir);
    // What the exchange takes out may be another's save: the name it would be kept under is made first,
    // or nothing is exchanged.
    if (!ReservarAParte()) {
        errno = SemNomeAParte;
        return false;
    }
    if (!Falhar(m_simulador, m_destino, Etapa::Troca)
        && ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0) {
        // The temporary name now holds what bore the file's name: the file read, or another's.
        if (!Conferir(conferir, m_pasta, m_temporario)) {
            Devolver({conteudo.st_dev, conteudo.st_ino});
            return false;
        }
        // The name made goes first: a kill between the two leaves only a temporary file.
        LargarReserva();
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
        m_temporario.clear();
        return true;
    }
    const int causa = errno;
    LargarReserva();
    errno = causa;
    if (errno == ENOENT)
        return NomearSemArquivo(conferir);
    if (!SemTroca(errno))
        return false;
    // A medium that exchanges no names: the file in place, under its lock since before it is looked
    // at, is replaced by a plain rename.
    if (!(lugar.Fd() >= 0 ? conferir(lugar.Fd()) : Conferir(conferir, m_pasta, m_nome))) {
        errno = OutroNoLugar;
        return false;
    }
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao)
        || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0)
        return false;
    m_temporario.clear();
    return true;
}

bool GravacaoSegura::Preparado::NomearSemArquivo(const Conferencia &conferir)
{
    // No file bears the name: the content takes it only while none does.
    if (!conferir(-1)) {
        errno = OutroNoLugar;
        return false;
    }
    switch (NomearSemSubstituir(m_simulador, m_pasta, m_temporario, m_nome, m_destino)) {
    case Nomeacao::Ligada:
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
        m_temporario.clear();
        return true;
    case Nomeacao::Feita:
        m_temporario.clear();
        return true;
    case Nomeacao::Existe:
        errno = OutroNoLugar;
        return false;
    case Nomeacao::SemMeio:
        // A medium that gives a name by neither way: a plain rename, the moment before it left open.
        if (::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0)
            return false;
        m_temporario.clear();
        return true;
    case Nomeacao::Falhou:
        break;
    }
    return false;
}

void GravacaoSegura::Preparado::Devolver(const Identidade &conteudo)
{
    // The file taken out goes back to its name; the content, back under the temporary name, is removed
    // as a staged content is.
    const bool devolvido = !Falhar(m_simulador, m_destino, Etapa::Devolucao)
        && (::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0
            || (errno == ENOENT
                && ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_NOREPLACE)
                    == 0));
    if (!devolvido) {
        // The content stays in the file's place; the other file, under the temporary name, must not be
        // taken for one: it is kept aside, whole, under a name of its own.
        struct stat nome
        {
        };
        const bool conteudoNoLugar = ::fstatat(m_pasta, m_nome.c_str(), &nome, AT_SYMLINK_NOFOLLOW) == 0
            && Identidade {nome.st_dev, nome.st_ino} == conteudo;
        GuardarAParte();
        errno = !conteudoNoLugar ? OutroNoLugar : m_aParte.empty() ? OutroPerdido : OutroAParte;
        return;
    }
    // Should the name have changed hands again meanwhile (a third writer, which follows no lock), what
    // comes back is not the content: it is kept aside rather than deleted.
    struct stat voltou
    {
    };
    if (::fstatat(m_pasta, m_temporario.c_str(), &voltou, AT_SYMLINK_NOFOLLOW) == 0
        && !(Identidade {voltou.st_dev, voltou.st_ino} == conteudo))
        GuardarAParte();
    LargarReserva();
    errno = OutroNoLugar;
}

bool GravacaoSegura::Preparado::ReservarAParte()
{
    const fs::path pasta = PastaDe(fs::path(m_destino));
    for (int numero = 1; numero <= MaximoGuardados; ++numero) {
        const std::string nome = NomeGuardado(m_nome, ExtensaoAParte, numero);
        const std::string caminho = (pasta / nome).string();
        // A second name of the file in place: should the exchange take out another's file, it bears its
        // name of its own already, and nothing more is asked of a disk that may be failing by then.
        if (!Falhar(m_simulador, caminho, Etapa::Ligacao)
            && ::linkat(m_pasta, m_nome.c_str(), m_pasta, nome.c_str(), 0) == 0) {
            m_reserva = nome;
            m_reservaLigada = true;
            return true;
        }
        if (errno == EEXIST)
            continue;
        const int fd = Falhar(m_simulador, caminho, Etapa::Escrita)
            ? -1
            : ::openat(m_pasta, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            m_reserva = nome;
            m_reservaLigada = false;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void GravacaoSegura::Preparado::LargarReserva()
{
    if (!m_reserva.empty())
        ::unlinkat(m_pasta, std::exchange(m_reserva, {}).c_str(), 0);
}

void GravacaoSegura::Preparado::GuardarAParte()
{
    const fs::path pasta = PastaDe(fs::path(m_destino));
    const std::string caminho = (pasta / m_reserva).string();
    struct stat tirado
    {
    }, reservado {};
    // Nobody wrote between the name's making and the exchange: it is the file taken out's already.
    const bool guardado = m_reservaLigada
        && ::fstatat(m_pasta, m_temporario.c_str(), &tirado, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstatat(m_pasta, m_reserva.c_str(), &reservado, AT_SYMLINK_NOFOLLOW) == 0
        && MesmoArquivo(tirado, reservado);
    if (guardado) {
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
    } else if (Falhar(m_simulador, caminho, Etapa::Renomeacao)
               || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_reserva.c_str()) != 0) {
        // Not even the name made for it: the file stays under its temporary name, which is never named to
        // the person, and the name made holds no file of the other's save.
        LargarReserva();
        m_temporario.clear();
        return;
    }
    m_aParte = caminho;
    m_reserva.clear();
    m_temporario.clear();
}

void GravacaoSegura::Preparado::Concluir(Pasta pasta)
{
    // The file is in place either way: a folder that could not be flushed is not the write's failure.
    if (m_descarga == Descarga::Esperar && pasta == Pasta::Descarregar)
        Descarregar(m_simulador, m_pasta, PastaDe(fs::path(m_destino)).string());
    FecharPasta();
}

GravacaoSegura::GravacaoSegura(SimuladorFalha simulador)
    : m_simulador(std::move(simulador))
{
}

bool GravacaoSegura::LigacaoPermitida(const std::string &caminho, Ligacao ligacao)
{
    std::error_code erro;
    if (ligacao == Ligacao::RecusarComAPasta && fs::is_symlink(PastaDe(fs::path(caminho)), erro)) {
        errno = ELOOP;
        return false;
    }
    if (ligacao == Ligacao::Seguir || !fs::is_symlink(caminho, erro))
        return true;
    if (ligacao == Ligacao::NaPasta) {
        const fs::path pasta = fs::weakly_canonical(PastaDe(fs::path(caminho)), erro);
        const fs::path alvo = fs::weakly_canonical(Resolver(caminho), erro);
        if (!erro && PastaDe(alvo) == pasta)
            return true;
    }
    errno = ELOOP;
    return false;
}

GravacaoSegura::Preparado GravacaoSegura::Preparar(const std::string &caminho, std::string_view conteudo,
                                                   Ligacao ligacao, Descarga descarga) const
{
    return Preparar(caminho, Partes {conteudo}, ligacao, descarga);
}

GravacaoSegura::Preparado GravacaoSegura::PrepararNaPasta(const std::string &caminho,
                                                          const std::string &destino, const Partes &partes,
                                                          Ligacao ligacao, Descarga descarga) const
{
    const std::string nome = fs::path(destino).filename().string();
    const int pasta = AbrirPasta(destino, ligacao == Ligacao::RecusarComAPasta);
    if (pasta < 0)
        return Preparado(destino, errno);
    // Only a regular file is replaced: a folder, a FIFO, a socket or a device in the file's place is
    // no file of the program's, and neither is a link where links are refused.
    struct stat atual
    {
    };
    if (::fstatat(pasta, nome.c_str(), &atual, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(atual.st_mode)
        && !(S_ISLNK(atual.st_mode) && !RecusaLigacoes(ligacao))) {
        ::close(pasta);
        const int causa = S_ISDIR(atual.st_mode) ? EISDIR
            : S_ISLNK(atual.st_mode)             ? ELOOP
                                                 : LeituraArquivo::NaoEArquivoComum;
        return Preparado(destino, causa);
    }
    std::string temporario;
    const int fd = CriarTemporario(pasta, nome, temporario);
    if (fd < 0) {
        const int causa = errno;
        ::close(pasta);
        return Preparado(destino, causa);
    }
    // Locked while this write lives, so that no clean-up takes it for a killed write's.
    const int vigia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (vigia >= 0)
        ::flock(vigia, LOCK_EX | LOCK_NB);
    if (const int causa
        = Encher(m_simulador, fd, caminho, partes, Permissoes(pasta, nome.c_str(), AT_SYMLINK_NOFOLLOW),
                 descarga == Descarga::Esperar)) {
        ::unlinkat(pasta, temporario.c_str(), 0);
        ::close(pasta);
        if (vigia >= 0)
            ::close(vigia);
        return Preparado(destino, causa);
    }
    return Preparado(destino, pasta, nome, std::move(temporario), m_simulador, descarga, vigia);
}

std::string GravacaoSegura::Juntar(const Partes &partes)
{
    size_t tamanho = 0;
    for (std::string_view parte : partes)
        tamanho += parte.size();
    std::string texto;
    texto.reserve(tamanho);
    for (std::string_view parte : partes)
        texto += parte;
    return texto;
}

GravacaoSegura::Preparado GravacaoSegura::Preparar(const std::string &caminho, const Partes &partes,
                                                   Ligacao ligacao, Descarga descarga) const
{
    // Refused, a link stays as it is; the new file is renamed over the name itself in the folder
    // opened, so a link planted meanwhile is replaced, never written through. Followed, the file
    // written is the one the link names.
    if (RecusaLigacoes(ligacao))
        return PrepararNaPasta(caminho, caminho, partes, ligacao, descarga);
    if (!LigacaoPermitida(caminho, ligacao))
        return Preparado(caminho, ELOOP);
    return PrepararNaPasta(caminho, Resolver(caminho).string(), partes, ligacao, descarga);
}

bool GravacaoSegura::GravarArquivo(const std::string &caminho, std::string_view conteudo,
                                   Ligacao ligacao) const
{
    Preparado novo = Preparar(caminho, conteudo, ligacao);
    return novo.Confirmar();
}

bool GravacaoSegura::GuardarCopia(const std::string &arquivo, const std::string &copia) const
{
    return LigarComo(m_simulador, arquivo, copia);
}

bool GravacaoSegura::GravarConjunto(const Arquivos &arquivos, std::string &falhou, Ligacao ligacao,
                                    std::string *guardado) const
{
    if (guardado)
        guardado->clear();
    std::vector<Preparado> novos;
    for (const auto &[caminho, conteudo] : arquivos) {
        novos.push_back(Preparar(caminho, conteudo, ligacao));
        if (!novos.back()) {
            falhou = caminho;
            errno = novos.back().Erro();
            return false;
        }
    }
    // The old files keep a second name (or a copy) until the whole set is in place, to be put back
    // otherwise, each held under its lock until then (SegundoNomeTravado).
    struct Antigo
    {
        std::string arquivo;
        std::string segundo; // empty when the file did not exist
        std::unique_ptr<Aberto> vigia;
    };
    std::vector<Antigo> antigos;
    auto esquecerAntigos = [&](size_t desde) {
        for (size_t j = desde; j < antigos.size(); ++j)
            if (!antigos[j].segundo.empty())
                ::unlink(antigos[j].segundo.c_str());
    };
    for (size_t i = 0; i < novos.size(); ++i) {
        Antigo antigo {novos[i].Destino(), {}, nullptr};
        std::error_code erro;
        if (fs::exists(antigo.arquivo, erro)) {
            antigo.segundo = NomeLivre(antigo.arquivo);
            const int vigia = antigo.segundo.empty()
                ? -1
                : SegundoNomeTravado(m_simulador, antigo.arquivo, antigo.segundo);
            if (vigia < 0) {
                const int causa = errno;
                falhou = arquivos[i].first;
                esquecerAntigos(0);
                errno = causa;
                return false;
            }
            antigo.vigia = std::make_unique<Aberto>(vigia);
        }
        antigos.push_back(std::move(antigo));
    }
    // Files that did not exist before are removed again; the others get their old content back. One
    // the disk will not give its name back must not stay under its second name, which a clean-up takes
    // once this program has ended: it is kept under a name of its own, which `falhou` and `guardado` tell.
    auto devolver = [&](size_t ate) {
        bool todos = true;
        for (size_t j = 0; j < ate; ++j) {
            Antigo &antigo = antigos[j];
            if (antigo.segundo.empty()) {
                ::unlink(antigo.arquivo.c_str());
                continue;
            }
            if (!Falhar(m_simulador, antigo.arquivo, Etapa::Devolucao)
                && std::rename(antigo.segundo.c_str(), antigo.arquivo.c_str()) == 0) {
                antigo.segundo.clear();
                continue;
            }
            std::string onde;
            const fs::path pasta = PastaDe(fs::path(antigo.arquivo));
            const Aberto aberta(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (aberta.Fd() >= 0)
                NomearGuardado(m_simulador, aberta.Fd(), pasta, fs::path(antigo.segundo).filename().string(),
                               fs::path(antigo.arquivo).filename().string(), ExtensaoAnterior, onde);
            if (todos) {
                falhou = arquivos[j].first;
                if (guardado)
                    *guardado = onde;
            }
            todos = false;
            antigo.segundo.clear();
        }
        return todos;
    };
    for (size_t i = 0; i < novos.size(); ++i) {
        if (!novos[i].Confirmar()) {
            falhou = arquivos[i].first;
            const int causa = errno;
            const bool devolvidos = devolver(i);
            esquecerAntigos(i);
            errno = devolvidos ? causa : ConjuntoMisturado;
            return false;
        }
    }
    esquecerAntigos(0);
    return true;
}

GravacaoSegura::Criacao GravacaoSegura::CriarExclusivo(const std::string &caminho, std::string_view conteudo,
                                                       Identidade *criado) const
{
    const fs::path arquivo(caminho);
    const std::string nome = arquivo.filename().string();
    const int pasta = AbrirPasta(arquivo, false);
    if (pasta < 0)
        return Criacao::Falhou;
    std::string temporario;
    const int fd = CriarTemporario(pasta, nome, temporario);
    if (fd < 0) {
        const int causa = errno;
        ::close(pasta);
        errno = causa;
        return Criacao::Falhou;
    }
    struct stat dados
    {
    };
    ::fstat(fd, &dados);
    Identidade identidade {dados.st_dev, dados.st_ino};
    Criacao criacao = Criacao::Falhou;
    bool nomeado = false;
    if (const int causa = Encher(m_simulador, fd, caminho, {conteudo}, PermissoesDeArquivoNovo(), false)) {
        errno = causa;
    } else {
        switch (NomearSemSubstituir(m_simulador, pasta, temporario, nome, caminho)) {
        case Nomeacao::Feita:
            criacao = Criacao::Criado;
            nomeado = true;
            break;
        case Nomeacao::Ligada:
            criacao = Criacao::Criado;
            break;
        case Nomeacao::Existe:
            criacao = Criacao::Existe;
            break;
        case Nomeacao::SemMeio:
            criacao = CriarEEscrever(m_simulador, pasta, nome, caminho, conteudo, identidade);
            break;
        case Nomeacao::Falhou:
            break;
        }
    }
    const int causa = errno;
    if (!nomeado)
        ::unlinkat(pasta, temporario.c_str(), 0);
    ::close(pasta);
    errno = causa;
    if (criacao == Criacao::Criado && criado)
        *criado = identidade;
    return criacao;
}

bool GravacaoSegura::Renomear(const std::string &de, const std::string &para) const
{
    if (Falhar(m_simulador, para, Etapa::Renomeacao) || std::rename(de.c_str(), para.c_str()) != 0)
        return false;
    DescarregarPastaDe(m_simulador, PastaDe(fs::path(para)));
    return true;
}

bool GravacaoSegura::Afastar(const std::string &caminho, std::string &afastado) const
{
    if (Falhar(m_simulador, caminho, Etapa::Renomeacao))
        return false;
    afastado = NomeLivre(caminho);
    return !afastado.empty() && std::rename(caminho.c_str(), afastado.c_str()) == 0;
}

GravacaoSegura::Travamento GravacaoSegura::Travar(int fd, const std::string &caminho, Espera espera) const
{
    return TravarAberto(m_simulador, fd, caminho, espera);
}

GravacaoSegura::Protecao GravacaoSegura::ProtecaoDe(const std::string &arquivo) const
{
    // Tried on two temporary files of the file's own, made and removed again.
    const fs::path caminho(arquivo);
    const std::string nome = caminho.filename().string();
    const int pasta = AbrirPasta(caminho, false);
    if (pasta < 0)
        return Protecao::Troca; // nothing is written there
    std::string um, outro;
    const Aberto primeiro(CriarTemporario(pasta, nome, um));
    const Aberto segundo(primeiro.Fd() < 0 ? -1 : CriarTemporario(pasta, nome, outro));
    Protecao protecao = Protecao::Troca; // a folder that takes no file has nothing to protect
    if (segundo.Fd() >= 0) {
        if (!Falhar(m_simulador, arquivo, Etapa::Troca)
            && ::renameat2(pasta, um.c_str(), pasta, outro.c_str(), RENAME_EXCHANGE) == 0)
            protecao = Protecao::Troca;
        else if (TravarAberto(m_simulador, primeiro.Fd(), arquivo) == Travamento::Obtida && !DiscoFuse(pasta))
            protecao = Protecao::Trava;
        else
            protecao = Protecao::Nenhuma;
    }
    for (const std::string &temporario : {um, outro})
        if (!temporario.empty())
            ::unlinkat(pasta, temporario.c_str(), 0);
    ::close(pasta);
    return protecao;
}

bool GravacaoSegura::DescarregarPasta(const std::string &pasta) const
{
    return DescarregarPastaDe(m_simulador, fs::path(pasta));
}

bool GravacaoSegura::ExcluirArquivo(const std::string &caminho) const
{
    if (Falhar(m_simulador, caminho, Etapa::Exclusao))
        return false;
    std::error_code erro;
    fs::remove(caminho, erro);
    if (erro)
        errno = erro.value();
    return !erro;
}

bool GravacaoSegura::TemporarioDe(std::string_view nome, std::string_view arquivo)
{
    const size_t prefixo = 1 + arquivo.size() + Marca.size();
    return !arquivo.empty() && nome.size() == prefixo + LetrasAleatorias && nome[0] == '.'
        && nome.substr(1, arquivo.size()) == arquivo && nome.substr(1 + arquivo.size(), Marca.size()) == Marca
        && nome.substr(prefixo).find_first_not_of(Letras) == std::string_view::npos;
}

bool GravacaoSegura::GuardadoDe(std::string_view nome, std::string_view arquivo)
{
    if (arquivo.empty() || nome.substr(0, arquivo.size()) != arquivo)
        return false;
    for (const std::string_view extensao : {ExtensaoAParte, ExtensaoAnterior}) {
        std::string_view resto = nome.substr(arquivo.size());
        if (resto.substr(0, extensao.size()) != extensao)
            continue;
        resto.remove_prefix(extensao.size());
        // Nothing more, or "-2" to "-100".
        for (int numero = 2; !resto.empty() && numero <= MaximoGuardados; ++numero)
            if (resto == "-" + std::to_string(numero))
                return true;
        return resto.empty();
    }
    return false;
}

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

std::string GravacaoSegura::Motivo(int erro)
{
    switch (erro) {
    case ENOSPC:
    case EDQUOT:
        return "disco cheio";
    case EROFS:
        return "disco somente para leitura";
    case EACCES:
    case EPERM:
        return "sem permissão de gravação";
    case EISDIR:
        return "há uma pasta com esse nome";
    case ELOOP:
        return "é uma ligação simbólica, que não foi seguida nem alterada";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "há um arquivo no lugar de uma pasta";
    case ENAMETOOLONG:
        return "nome longo demais";
    case LeituraArquivo::NaoEArquivoComum:
        return "não é um arquivo comum";
    case LeituraArquivo::GrandeDemais:
        return "é grande demais para um arquivo desse tipo";
    case LeituraArquivo::MuitosItens:
        return "tem itens demais para um arquivo desse tipo";
    case EXDEV:
    case ENOTSUP:
    case EMLINK:
    case ENOLCK:
        return "o disco não permite essa operação";
    case EBUSY:
        return "em uso por outro programa";
    case TravaOcupada:
        return "bloqueado por outro programa, que não o liberou a tempo";
    case SemNomeAParte:
        return "não foi possível criar ao lado dele o nome onde se guardaria o que outro programa gravasse "
               "no mesmo momento";
    case OutroPerdido:
        return "o disco não deixou guardar o que outro programa gravou no mesmo momento";
    case ConjuntoMisturado:
        return "o disco não deixou devolver o que o arquivo tinha antes";
    default:
        return std::strerror(erro);
    }
}

std::string GravacaoSegura::Causa(const std::string &caminho, int erro)
{
    return " (" + (caminho.empty() ? "" : caminho + ": ") + Motivo(erro) + ")";
}

} // namespace zirk
