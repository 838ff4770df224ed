#include "base/files/GravacaoSegura.h"

#include "base/files/LeituraArquivo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/uio.h>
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
        errno = EIO;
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

// The bytes of `origem` into the new file `destino`, flushed to the disk; false (errno set, nothing
// left behind) when any step fails.
bool Copiar(const Simulador &simulador, const fs::path &origem, const std::string &destino)
{
    std::string bytes;
    if (!LeituraArquivo::LerTudo(origem.string(), bytes))
        return false;
    int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (const int causa
        = Encher(simulador, fd, destino, {bytes}, Permissoes(AT_FDCWD, origem.c_str(), 0), true)) {
        errno = causa;
        Descartar(destino);
        return false;
    }
    return true;
}

// `outro`, a free name, becomes a second name of `origem`; where the medium makes no hard links
// (FAT or exFAT memory sticks, network shares, another file system) it becomes a whole copy of it.
bool SegundoNome(const Simulador &simulador, const fs::path &origem, const std::string &outro)
{
    if (!Falhar(simulador, outro, GravacaoSegura::Etapa::Ligacao)
        && ::link(origem.c_str(), outro.c_str()) == 0)
        return true;
    return Copiar(simulador, origem, outro);
}

// Removes from the open folder the temporary files of the files named `arquivos` that writes stopped
// half-way left there (a killed process) and that are old enough to belong to no write still running:
// regular files bearing the program's own temporary name for one of those files, and nothing else.
void RemoverAbandonadosNaPasta(int pasta, const std::vector<std::string> &arquivos)
{
    // A listing of its own over the same folder: closing it leaves the folder open.
    const int copia = ::fcntl(pasta, F_DUPFD_CLOEXEC, 0);
    DIR *lista = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!lista) {
        if (copia >= 0)
            ::close(copia);
        return;
    }
    const time_t limite
        = ::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(IdadeAbandono).count();
    while (const dirent *entrada = ::readdir(lista)) {
        const std::string_view nome = entrada->d_name;
        if (std::none_of(arquivos.begin(), arquivos.end(), [&](const std::string &arquivo) {
                return GravacaoSegura::TemporarioDe(nome, arquivo);
            }))
            continue;
        struct stat dados
        {
        };
        if (::fstatat(pasta, entrada->d_name, &dados, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(dados.st_mode)
            && dados.st_mtime < limite)
            ::unlinkat(pasta, entrada->d_name, 0);
    }
    ::closedir(lista);
}

// A new temporary file in the open folder, never through a link, with a free name of the temporary
// files' form for the file `nome`; -1 (errno set) when none could be made. The temporary files an
// earlier write of that file left behind, once abandoned, go first.
int CriarTemporario(int pasta, const std::string &nome, std::string &temporario)
{
    RemoverAbandonadosNaPasta(pasta, {nome});
    std::random_device aleatorio;
    std::uniform_int_distribution<size_t> sorteio(0, Letras.size() - 1);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = "." + nome + std::string(Marca);
        for (size_t i = 0; i < LetrasAleatorias; ++i)
            temporario += Letras[sorteio(aleatorio)];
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
                                     SimuladorFalha simulador, Descarga descarga)
    : m_destino(std::move(destino))
    , m_temporario(std::move(temporario))
    , m_erro(0)
    , m_pasta(pasta)
    , m_nome(std::move(nome))
    , m_simulador(std::move(simulador))
    , m_descarga(descarga)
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
{
}

GravacaoSegura::Preparado::~Preparado()
{
    if (!m_temporario.empty())
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
    FecharPasta();
}

void GravacaoSegura::Preparado::FecharPasta()
{
    if (m_pasta >= 0)
        ::close(std::exchange(m_pasta, -1));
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

} // namespace

bool GravacaoSegura::Preparado::Nomear(const Conferencia &conferir)
{
    struct stat conteudo
    {
    };
    if (::fstatat(m_pasta, m_temporario.c_str(), &conteudo, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0) {
        // The temporary name now holds what bore the file's name: the file read, or another's.
        if (!Conferir(conferir, m_pasta, m_temporario)) {
            Devolver({conteudo.st_dev, conteudo.st_ino});
            errno = OutroNoLugar;
            return false;
        }
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
        m_temporario.clear();
        return true;
    }
    if (errno == ENOENT) {
        // No file bears the name: the content takes it only while none does.
        if (!conferir(-1)) {
            errno = OutroNoLugar;
            return false;
        }
        if (::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_NOREPLACE) == 0) {
            m_temporario.clear();
            return true;
        }
        if (errno == EEXIST)
            errno = OutroNoLugar;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A medium that exchanges no names: the file in place is looked at just before the rename.
    if (!Conferir(conferir, m_pasta, m_nome)) {
        errno = OutroNoLugar;
        return false;
    }
    if (::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0)
        return false;
    m_temporario.clear();
    return true;
}

void GravacaoSegura::Preparado::Devolver(const Identidade &conteudo)
{
    // The file taken out goes back to its name; the content, back under the temporary name, is removed
    // as a staged content is. Should the name have changed hands again meanwhile (docs/architecture.md,
    // the moment left), what comes back is not the content, and is left where it is rather than deleted.
    const bool devolvido
        = ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0
        || (errno == ENOENT
            && ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_NOREPLACE) == 0);
    struct stat voltou
    {
    };
    if (!devolvido || ::fstatat(m_pasta, m_temporario.c_str(), &voltou, AT_SYMLINK_NOFOLLOW) != 0
        || !(Identidade {voltou.st_dev, voltou.st_ino} == conteudo))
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
    if (const int causa
        = Encher(m_simulador, fd, caminho, partes, Permissoes(pasta, nome.c_str(), AT_SYMLINK_NOFOLLOW),
                 descarga == Descarga::Esperar)) {
        ::unlinkat(pasta, temporario.c_str(), 0);
        ::close(pasta);
        return Preparado(destino, causa);
    }
    return Preparado(destino, pasta, nome, std::move(temporario), m_simulador, descarga);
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

bool GravacaoSegura::GravarConjunto(const Arquivos &arquivos, std::string &falhou, Ligacao ligacao) const
{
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
    // otherwise.
    std::vector<std::pair<std::string, std::string>> antigos; // file, its second name
    auto esquecerAntigos = [&] {
        for (const auto &[arquivo, guardado] : antigos)
            if (!guardado.empty())
                ::unlink(guardado.c_str());
    };
    for (size_t i = 0; i < novos.size(); ++i) {
        std::string guardado;
        std::error_code erro;
        if (fs::exists(novos[i].Destino(), erro)) {
            guardado = NomeLivre(novos[i].Destino());
            if (guardado.empty() || !SegundoNome(m_simulador, novos[i].Destino(), guardado)) {
                const int causa = errno;
                falhou = arquivos[i].first;
                esquecerAntigos();
                errno = causa;
                return false;
            }
        }
        antigos.emplace_back(novos[i].Destino(), guardado);
    }
    for (size_t i = 0; i < novos.size(); ++i) {
        if (!novos[i].Confirmar()) {
            falhou = arquivos[i].first;
            // Files that did not exist before are removed again; the others get their old content.
            const int causa = errno;
            for (size_t j = 0; j < i; ++j) {
                if (antigos[j].second.empty())
                    ::unlink(antigos[j].first.c_str());
                else
                    std::rename(antigos[j].second.c_str(), antigos[j].first.c_str());
            }
            for (size_t j = i; j < antigos.size(); ++j)
                if (!antigos[j].second.empty())
                    ::unlink(antigos[j].second.c_str());
            errno = causa;
            return false;
        }
    }
    esquecerAntigos();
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
    case EXDEV:
    case ENOTSUP:
    case EMLINK:
    case ENOLCK:
        return "o disco não permite essa operação";
    case EBUSY:
        return "em uso por outro programa";
    default:
        return std::strerror(erro);
    }
}

std::string GravacaoSegura::Causa(const std::string &caminho, int erro)
{
    return " (" + (caminho.empty() ? "" : caminho + ": ") + Motivo(erro) + ")";
}

} // namespace zirk
