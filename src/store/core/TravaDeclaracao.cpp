#include "store/core/TravaDeclaracao.h"

#include "model/common/ArgumentoMensagem.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"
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
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// The boot id of this computer's start, which no process outlives: read once, as the computer's
// name is.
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

// Whether a lock's text names an owner: its number and its computer's name, each a whole line, and
// every line it has whole.
bool NomeiaDono(const std::string &conteudo)
{
    const size_t numero = conteudo.find('\n');
    if (numero == 0 || numero == std::string::npos)
        return false;
    const size_t computador = conteudo.find('\n', numero + 1);
    return computador != std::string::npos && computador > numero + 1 && conteudo.back() == '\n';
}

} // namespace

std::string TravaDeclaracao::InicioDoProcesso(long pid)
{
    const std::string stat = LerDoSistema("/proc/" + std::to_string(pid) + "/stat", Ate::Linha);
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

TravaDeclaracao::Dono TravaDeclaracao::Eu()
{
    static const std::string computador = [] {
        char nome[HOST_NAME_MAX + 1] = {};
        if (::gethostname(nome, sizeof nome - 1) != 0)
            nome[0] = '\0';
        return std::string(nome);
    }();
    return {::getpid(), computador, "", ""};
}

std::string TravaDeclaracao::ConteudoMeu(const Dono &eu)
{
    // Read at each lock written, not kept: a child made by fork has its own start.
    return std::to_string(eu.pid) + "\n" + eu.computador + "\n" + InicioDoProcesso(eu.pid) + "\n"
        + BootAtual() + "\n";
}

TravaDeclaracao::Leitura TravaDeclaracao::LerDono(const std::string &pasta, Dono &dono)
{
    // A lock is created empty and then written in one write: one found empty may be one whose owner is
    // writing it right now, so it is read again, for a fifth of a second (a busy machine may keep the
    // owner waiting that long between the two), before it counts as damaged.
    std::string conteudo;
    for (int tentativa = 0;; ++tentativa) {
        if (!LeituraArquivo::LerTudo(CaminhoTrava(pasta), conteudo, LeituraArquivo::Ligacao::Recusar)) {
            if (errno == ENOENT || errno == ENOTDIR)
                return Leitura::Ausente;
            RecusarLugar(pasta, errno);
        }
        if (!conteudo.empty() || tentativa == 40)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!NomeiaDono(conteudo))
        return Leitura::Danificada;
    std::istringstream linhas(conteudo);
    std::string pid;
    std::getline(linhas, pid);
    std::getline(linhas, dono.computador);
    std::getline(linhas, dono.inicio);
    std::getline(linhas, dono.boot);
    try {
        dono.pid = std::stol(pid);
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
    if (dono.computador != Eu().computador)
        return true;
    return (::kill(static_cast<pid_t>(dono.pid), 0) == 0 || errno == EPERM) && MesmoProcesso(dono, pasta);
}

bool TravaDeclaracao::MesmoProcesso(const Dono &dono, const std::string &pasta)
{
    const std::string inicio = InicioDoProcesso(dono.pid);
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

void TravaDeclaracao::Recusar(const Dono &dono)
{
    throw ERepositorioXMLError(FormatadorMensagem::Formatar(
        "Repositório XML - A declaração está aberta em outro programa (processo %d no computador %s). "
        "Feche-a nesse programa e tente de novo.",
        {static_cast<int>(dono.pid), dono.computador}));
}

void TravaDeclaracao::RecusarLugar(const std::string &pasta, int erro)
{
    throw ERepositorioXMLError(
        FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel, {CaminhoTrava(pasta)})
        + GravacaoSegura::Causa("", erro));
}

void TravaDeclaracao::VerificarLivre(const std::string &pasta)
{
    const Dono eu = Eu();
    Dono dono;
    if (LerDono(pasta, dono) == Leitura::Lida && !(dono.pid == eu.pid && dono.computador == eu.computador)
        && Vivo(dono, pasta))
        Recusar(dono);
}

bool TravaDeclaracao::Adquirir(const GravacaoSegura &disco, const std::string &pasta)
{
    const Dono eu = Eu();
    const std::string trava = CaminhoTrava(pasta);
    const std::string conteudo = ConteudoMeu(eu);
    // Created only where there is none: of two programs, one creates it and the other finds it.
    switch (disco.CriarExclusivo(trava, conteudo)) {
    case GravacaoSegura::Criacao::Criado:
        return true;
    case GravacaoSegura::Criacao::Falhou: {
        // A folder that takes no file (read-only, full) takes no save either: the declaration is
        // read without a lock, and only a lock another program holds stops it. errno keeps the cause.
        const int causa = errno;
        VerificarLivre(pasta);
        errno = causa;
        return false;
    }
    case GravacaoSegura::Criacao::Existe:
        break;
    }
    Dono dono;
    if (LerDono(pasta, dono) == Leitura::Lida) {
        if (dono.pid == eu.pid && dono.computador == eu.computador)
            return true;
        if (Vivo(dono, pasta))
            Recusar(dono);
    }
    return AssumirAbandonada(disco, pasta, conteudo);
}

bool TravaDeclaracao::AssumirAbandonada(const GravacaoSegura &disco, const std::string &pasta,
                                        const std::string &conteudo)
{
    const Dono eu = Eu();
    // Written whole under a temporary name and renamed over the old lock. Two programs that found it
    // gone both replace it, and the one whose lock stays holds it.
    if (!disco.GravarArquivo(CaminhoTrava(pasta), conteudo, GravacaoSegura::Ligacao::RecusarComAPasta)) {
        // Something other than a lock put in its place meanwhile is refused as it would have been found.
        const int causa = errno;
        if (LeituraArquivo::RecusadoPeloTipo(causa))
            RecusarLugar(pasta, causa);
        errno = causa;
        return false;
    }
    Dono dono;
    if (LerDono(pasta, dono) == Leitura::Lida && !(dono.pid == eu.pid && dono.computador == eu.computador))
        Recusar(dono);
    return true;
}

void TravaDeclaracao::Liberar(const std::string &pasta)
{
    const Dono eu = Eu();
    Dono dono;
    try {
        if (LerDono(pasta, dono) == Leitura::Lida && dono.pid == eu.pid && dono.computador == eu.computador)
            std::remove(CaminhoTrava(pasta).c_str());
    } catch (const ERepositorioXMLError &) {
        // Nothing of this process's is there to give back.
    }
}

} // namespace zirk
