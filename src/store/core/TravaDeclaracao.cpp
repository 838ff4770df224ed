#include "store/core/TravaDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/ERepositorioXMLError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zirk {

namespace {

std::string CaminhoTrava(const std::string &pasta)
{
    return pasta + "/" + TravaDeclaracao::NomeArquivo;
}

// A file of the system's /proc, which tells no size: read until it ends. Empty when it cannot be read.
// Read by the system's calls, without a stream: every lock taken reads two. A file of one line is
// given whole by the first read: `ate` Linha stops at the read that ends the line, without the read
// more that would only find the end (a name given to a process may hold a line feed, which never
// ends what was read).
enum class Ate { Fim, Linha };
std::string LerDoSistema(const std::string &arquivo, Ate ate = Ate::Fim)
{
    std::string conteudo;
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return conteudo;
    char bloco[4096];
    while (ate == Ate::Fim || conteudo.empty() || conteudo.back() != '\n') {
        const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos <= 0)
            break;
        conteudo.append(bloco, static_cast<size_t>(lidos));
    }
    ::close(fd);
    return conteudo;
}

// The start time recorded in a process's stat file of /proc (field 22, clock ticks since the computer
// started); empty when unknown.
std::string InicioEm(const std::string &arquivo)
{
    const std::string stat = LerDoSistema(arquivo, Ate::Linha);
    // The command name, in parentheses, may hold blanks and parentheses: the fields after it count
    // from its last ')', where field 3 begins.
    const size_t fim = stat.rfind(')');
    if (fim == std::string::npos)
        return "";
    constexpr const char *Brancos = " \t\n";
    size_t posicao = fim + 1;
    for (int numero = 3; numero <= 22; ++numero) {
        const size_t inicio = stat.find_first_not_of(Brancos, posicao);
        if (inicio == std::string::npos)
            return "";
        posicao = std::min(stat.find_first_of(Brancos, inicio), stat.size());
        if (numero == 22)
            return stat.substr(inicio, posicao - inicio);
    }
    return "";
}

// What a symbolic link of the system's /proc names; empty when it cannot be read.
std::string LerLigacao(const char *ligacao)
{
    char alvo[256];
    const ssize_t tamanho = ::readlink(ligacao, alvo, sizeof alvo);
    return tamanho > 0 && static_cast<size_t>(tamanho) < sizeof alvo
        ? std::string(alvo, static_cast<size_t>(tamanho))
        : std::string();
}

// Whether the /proc this process sees is of another namespace of process numbers (a container's
// program under its computer's /proc): its numbers then name other processes than this one's.
bool ProcDeOutroEspaco()
{
    const std::string eu = LerLigacao("/proc/self");
    return !eu.empty() && eu != std::to_string(::getpid());
}

// This process's start (field 22 of its stat file) and the namespace of its number, which do not change
// while it lives: read once for it, in each thread. A child made by fork (in a namespace of process numbers
// of its own too, where its number starts again) is told apart by its number and its parent's, and reads
// its own.
struct ProcessoAtual
{
    pid_t pid = 0;
    pid_t pai = 0;
    std::string inicio;
    std::string espaco;
};
const ProcessoAtual &EsteProcesso()
{
    thread_local ProcessoAtual processo;
    const pid_t pid = ::getpid();
    const pid_t pai = ::getppid();
    if (processo.pid != pid || processo.pai != pai)
        // Its own /proc entry is "self", which is this process whatever namespace the /proc mounted
        // here numbers.
        processo = {pid, pai, InicioEm("/proc/self/stat"), LerLigacao("/proc/self/ns/pid")};
    return processo;
}

// The boot id of this computer's start, which no process outlives: read once.
const std::string &BootAtual()
{
    static const std::string boot = [] {
        const std::string conteudo = LerDoSistema("/proc/sys/kernel/random/boot_id", Ate::Linha);
        return conteudo.substr(0, conteudo.find('\n'));
    }();
    return boot;
}

// When this computer started, in seconds since 1970; 0 when unknown.
long long InicioDoComputador()
{
    const std::string conteudo = LerDoSistema("/proc/stat");
    const size_t linha = conteudo.find("\nbtime ");
    return linha == std::string::npos ? 0 : std::atoll(conteudo.c_str() + linha + 7);
}

// The lines of a lock, when they are whole (each ended by a line feed); none otherwise.
std::vector<std::string> LinhasInteiras(const std::string &conteudo)
{
    std::vector<std::string> linhas;
    if (conteudo.empty() || conteudo.back() != '\n')
        return linhas;
    for (size_t inicio = 0; inicio < conteudo.size();) {
        const size_t fim = conteudo.find('\n', inicio);
        linhas.push_back(conteudo.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

// Closes a file descriptor as it goes (and with it the kernel's lock taken on it).
struct Descritor
{
    int fd;
    ~Descritor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The identity of the open file `fd`; none (zero) when it cannot be told.
GravacaoSegura::Identidade IdentidadeDe(int fd)
{
    struct stat dados
    {
    };
    if (::fstat(fd, &dados) != 0)
        return {};
    return {dados.st_dev, dados.st_ino};
}

// Whether the open file `fd` is still the one that bears the name `caminho`.
bool AindaNoNome(int fd, const std::string &caminho)
{
    struct stat aberto
    {
    }, nome {};
    return ::fstat(fd, &aberto) == 0 && ::lstat(caminho.c_str(), &nome) == 0 && aberto.st_dev == nome.st_dev
        && aberto.st_ino == nome.st_ino;
}

// The name of a computer that has no host name: its installation's identity (32 hexadecimal digits,
// of which twelve tell computers apart), which stays from one start to the next.
std::string NomeSemNome()
{
    const std::string maquina = LerDoSistema("/etc/machine-id", Ate::Linha);
    const std::string identidade = maquina.substr(0, std::min<size_t>(maquina.find('\n'), 12));
    return "sem-nome-" + (identidade.empty() ? std::string("desconhecido") : identidade);
}

// How many times a taking looks again at a lock that changed meanwhile: each change is another
// program's step, and past these the declaration is busy enough to be refused.
constexpr int LimitePassos = 100;

} // namespace

std::string TravaDeclaracao::InicioDoProcesso(long pid)
{
    return InicioEm("/proc/" + std::to_string(pid) + "/stat");
}

std::string TravaDeclaracao::EspacoDeProcessos()
{
    return EsteProcesso().espaco;
}

TravaDeclaracao::Dono TravaDeclaracao::Eu()
{
    // Asked at each lock: the name is the computer's as it is now, kept nowhere in the program.
    char nome[HOST_NAME_MAX + 1] = {};
    if (::gethostname(nome, sizeof nome - 1) != 0)
        nome[0] = '\0';
    return {::getpid(), nome[0] ? std::string(nome) : NomeSemNome(), "", "", EspacoDeProcessos()};
}

bool TravaDeclaracao::SouEu(const Dono &dono)
{
    // A program in a container may have this one's number and computer's name.
    const Dono eu = Eu();
    return dono.pid == eu.pid && dono.computador == eu.computador
        && (dono.espaco.empty() || dono.espaco == eu.espaco);
}

std::string TravaDeclaracao::ConteudoMeu(const Dono &eu)
{
    return std::to_string(eu.pid) + "\n" + eu.computador + "\n" + EsteProcesso().inicio + "\n" + BootAtual()
        + "\n" + eu.espaco + "\n";
}

TravaDeclaracao::Leitura TravaDeclaracao::LerDono(const std::string &pasta, Dono &dono)
{
    size_t tamanho = 0;
    const Descritor arquivo {
        LeituraArquivo::Abrir(CaminhoTrava(pasta), tamanho, LeituraArquivo::Ligacao::Recusar)};
    if (arquivo.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Leitura::Ausente;
        RecusarLugar(pasta, errno);
    }
    std::string conteudo;
    return LerDono(arquivo.fd, pasta, dono, conteudo);
}

TravaDeclaracao::Leitura TravaDeclaracao::LerDono(int fd, const std::string &pasta, Dono &dono,
                                                  std::string &conteudo)
{
    // This program's locks are never seen empty: each is written whole before it bears the lock's name.
    // An older program's, or one made on a medium that gives no name by a link nor by a rename that
    // refuses to replace, is created empty and then written: one found empty may be one whose owner is
    // writing it right now, so it is read again, for a fifth of a second, before it counts as damaged.
    for (int tentativa = 0;; ++tentativa) {
        if (!LeituraArquivo::LerAberto(fd, conteudo, TamanhoMaximo))
            RecusarLugar(pasta, errno);
        if (!conteudo.empty() || tentativa == 40)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The number, then the computer's name, the start and the namespace of the number; a lock names its
    // owner by its number and either the computer's name or the boot id of the computer's start.
    std::vector<std::string> linhas = LinhasInteiras(conteudo);
    linhas.resize(std::max<size_t>(linhas.size(), 5));
    dono.computador = linhas[1];
    dono.inicio = linhas[2];
    dono.boot = linhas[3];
    dono.espaco = linhas[4];
    if (linhas[0].empty() || (dono.computador.empty() && dono.boot.empty()))
        return Leitura::Danificada;
    try {
        dono.pid = std::stol(linhas[0]);
    } catch (const std::exception &) {
        dono.pid = 0; // no process has it: a damaged lock, taken over
    }
    return Leitura::Lida;
}

bool TravaDeclaracao::Vivo(const Dono &dono, const std::string &pasta)
{
    // A number no process can have (a damaged or forged lock) holds nothing: asked of the system it
    // would name a group of processes, or all of them, and lock the declaration for ever.
    if (dono.pid <= 0 || dono.pid > std::numeric_limits<pid_t>::max())
        return false;
    if (!DesteComputador(dono))
        // Another computer's processes cannot be seen from here. An owner without a computer's name
        // and of another start is no process anyone can wait for.
        return !dono.computador.empty();
    // A number of another namespace (a program in a container or a sandbox) names, here, another
    // process or none: its owner is seen from here no better than another computer's, while the
    // computer runs the start it was written under. No process outlives its computer's start.
    if (DeOutroEspaco(dono))
        return dono.boot.empty() || BootAtual().empty() || dono.boot == BootAtual();
    return (::kill(static_cast<pid_t>(dono.pid), 0) == 0 || errno == EPERM) && MesmoProcesso(dono, pasta);
}

bool TravaDeclaracao::MesmoProcesso(const Dono &dono, const std::string &pasta)
{
    // A /proc of another namespace tells of other processes than the one of that number here.
    const std::string inicio = ProcDeOutroEspaco() ? std::string() : InicioDoProcesso(dono.pid);
    if (inicio.empty())
        return true; // nothing to tell them apart by: the owner may be alive
    if (!dono.inicio.empty()) {
        const std::string boot = BootAtual();
        return inicio == dono.inicio && (dono.boot.empty() || boot.empty() || dono.boot == boot);
    }
    // A lock of two lines: the process running under the number started after the lock was written,
    // so it did not write it. Ticks and seconds of the start are whole: a second of slack.
    struct stat trava
    {
    };
    const long long computador = InicioDoComputador();
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (computador == 0 || ticks <= 0 || ::stat(CaminhoTrava(pasta).c_str(), &trava) != 0)
        return true;
    const long long iniciado = computador + std::atoll(inicio.c_str()) / ticks;
    return iniciado <= static_cast<long long>(trava.st_mtime) + 1;
}

bool TravaDeclaracao::DesteComputador(const Dono &dono)
{
    // The boot id is this computer's present start alone: its owner runs here, whatever name the
    // computer had (none, or another) when the lock was written.
    return (!dono.boot.empty() && dono.boot == BootAtual()) || dono.computador == Eu().computador;
}

bool TravaDeclaracao::DeOutroEspaco(const Dono &dono)
{
    return !dono.espaco.empty() && dono.espaco != EspacoDeProcessos();
}

void TravaDeclaracao::Recusar(const Dono &dono, const std::string &pasta)
{
    // An owner of this computer that wrote no name is named by this computer's.
    const int pid = static_cast<int>(dono.pid);
    const std::string computador = dono.computador.empty() ? Eu().computador : dono.computador;
    // Nobody outside its namespace sees such an owner end: the person is told where it runs, and how
    // the declaration is released once that program is closed.
    if (DesteComputador(dono) && DeOutroEspaco(dono))
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(RecusaOutroEspaco, {pid, computador, CaminhoTrava(pasta)}));
    throw ERepositorioXMLError(FormatadorMensagem::Formatar(RecusaDono, {pid, computador}));
}

void TravaDeclaracao::RecusarLugar(const std::string &pasta, int erro)
{
    throw ERepositorioXMLError(
        FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel, {CaminhoTrava(pasta)})
        + GravacaoSegura::Causa("", erro));
}

void TravaDeclaracao::VerificarLivre(const std::string &pasta)
{
    Dono dono;
    if (LerDono(pasta, dono) == Leitura::Lida && !SouEu(dono) && Vivo(dono, pasta))
        Recusar(dono, pasta);
}

std::optional<TravaDeclaracao::Posse> TravaDeclaracao::Adquirir(const GravacaoSegura &disco,
                                                                const std::string &pasta)
{
    const std::string conteudo = ConteudoMeu(Eu());
    for (int passo = 0; passo < LimitePassos; ++passo) {
        // Made only where there is none: of two programs, one makes it and the other finds it.
        Posse posse {{}, conteudo};
        switch (disco.CriarExclusivo(CaminhoTrava(pasta), conteudo, &posse.arquivo)) {
        case GravacaoSegura::Criacao::Criado:
            return posse;
        case GravacaoSegura::Criacao::Falhou: {
            // A folder that takes no file (read-only, full) takes no save either: only a lock another
            // program holds stops the opening. errno keeps the cause.
            const int causa = errno;
            VerificarLivre(pasta);
            errno = causa;
            return std::nullopt;
        }
        case GravacaoSegura::Criacao::Existe:
            break;
        }
        switch (Assumir(disco, pasta, conteudo, posse)) {
        case Assuncao::Tomada:
            return posse;
        case Assuncao::Falhou:
            return std::nullopt;
        case Assuncao::Mudou:
            break;
        }
    }
    RecusarLugar(pasta, EBUSY);
}

TravaDeclaracao::Assuncao TravaDeclaracao::Assumir(const GravacaoSegura &disco, const std::string &pasta,
                                                   const std::string &conteudo, Posse &posse)
{
    const std::string trava = CaminhoTrava(pasta);
    size_t tamanho = 0;
    const Descritor arquivo {LeituraArquivo::Abrir(trava, tamanho, LeituraArquivo::Ligacao::Recusar)};
    if (arquivo.fd < 0) {
        if (errno == ENOENT)
            return Assuncao::Mudou; // given back meanwhile: made anew
        RecusarLugar(pasta, errno);
    }
    // One program at a time judges this file and replaces it; the others wait here, and the kernel
    // gives the lock on to the next as soon as its holder is done with it, or dies. One stopped halfway
    // and alive is waited for only so long: the opening is refused, saying so.
    switch (disco.Travar(arquivo.fd, trava)) {
    case GravacaoSegura::Travamento::Obtida:
        break;
    case GravacaoSegura::Travamento::Ocupada:
        RecusarLugar(pasta, GravacaoSegura::TravaOcupada);
    case GravacaoSegura::Travamento::SemTravas:
        RecusarLugar(pasta, ENOLCK);
    }
    // Whoever held it before may have replaced it: the name's new file is judged instead.
    if (!AindaNoNome(arquivo.fd, trava))
        return Assuncao::Mudou;
    Dono dono;
    std::string lido;
    if (LerDono(arquivo.fd, pasta, dono, lido) == Leitura::Lida) {
        if (SouEu(dono)) {
            posse = {IdentidadeDe(arquivo.fd), lido};
            return Assuncao::Tomada;
        }
        if (Vivo(dono, pasta))
            Recusar(dono, pasta);
    }
    // A dead owner's lock, or a damaged one: moved away (nobody else moves it while this program holds
    // its file's lock), and this program's made where it was, as any lock is. A program that finds
    // no lock meanwhile may make its own first: then that one is judged.
    std::string afastada;
    if (!disco.Afastar(trava, afastada))
        return errno == ENOENT ? Assuncao::Mudou : Assuncao::Falhou;
    posse.conteudo = conteudo;
    const GravacaoSegura::Criacao criacao = disco.CriarExclusivo(trava, conteudo, &posse.arquivo);
    const int causa = errno;
    std::remove(afastada.c_str());
    errno = causa;
    switch (criacao) {
    case GravacaoSegura::Criacao::Criado:
        return Assuncao::Tomada;
    case GravacaoSegura::Criacao::Existe:
        return Assuncao::Mudou;
    case GravacaoSegura::Criacao::Falhou:
        break;
    }
    return Assuncao::Falhou;
}

bool TravaDeclaracao::Mantida(const std::string &pasta, const Posse &posse)
{
    size_t tamanho = 0;
    const Descritor arquivo {
        LeituraArquivo::Abrir(CaminhoTrava(pasta), tamanho, LeituraArquivo::Ligacao::Recusar)};
    if (arquivo.fd < 0 || tamanho != posse.conteudo.size() || IdentidadeDe(arquivo.fd) != posse.arquivo)
        return false;
    std::string conteudo;
    return LeituraArquivo::LerAberto(arquivo.fd, conteudo, TamanhoMaximo) && conteudo == posse.conteudo;
}

void TravaDeclaracao::Liberar(const std::string &pasta, const Posse &posse)
{
    // A lock that is no longer this program's (deleted, replaced) is someone else's, or nobody's.
    if (Mantida(pasta, posse))
        std::remove(CaminhoTrava(pasta).c_str());
}

} // namespace zirk
