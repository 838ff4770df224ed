// The lock file of a declaration folder, written by another program (or left by one that died).
// Taking the lock either succeeds, and then it is this process's (giving it back removes it), or refuses with
// ERepositorioXMLError only, leaving the file as it was and nothing of its own in the folder; the check
// without taking agrees with the taking. Each input is tried as it stands, with its second line (the
// computer) replaced by this computer's name, so that the process number is judged too, and with its
// first line (the number) replaced by a process of this computer that has ended, so that the take-over of
// a dead program's lock runs on whatever the rest of the lock holds: it leaves the folder holding this
// process's lock alone (the dead one moved away and gone). Last, a lock of that dead number of this
// computer's present start, whose number is of another namespace of process numbers (a program in a
// container): it is refused, as another computer's, whatever its start line holds.
#include "ApoioEntrega.h"
#include "ApoioFuzz.h"

#include "base/files/GravacaoSegura.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"

#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace zirk;

namespace {

std::string Computador()
{
    char nome[HOST_NAME_MAX + 1] = {};
    if (::gethostname(nome, sizeof nome - 1) != 0)
        nome[0] = '\0';
    return nome;
}

// A process number of this computer that no process has any more: a child that has ended.
const std::string &ProcessoTerminado()
{
    static const std::string numero = [] {
        const pid_t filho = ::fork();
        if (filho == 0)
            ::_exit(0);
        ::waitpid(filho, nullptr, 0);
        return std::to_string(filho);
    }();
    return numero;
}

std::string ComDonoMorto(std::string_view entrada)
{
    const size_t fim = entrada.find('\n');
    return ProcessoTerminado() + (fim == std::string_view::npos ? "\n" : std::string(entrada.substr(fim)));
}

std::string NesteComputador(std::string_view entrada)
{
    const size_t fim = entrada.find('\n');
    if (fim == std::string_view::npos)
        return std::string(entrada) + "\n" + Computador() + "\n";
    const size_t fimDaSegunda = entrada.find('\n', fim + 1);
    const std::string_view resto
        = fimDaSegunda == std::string_view::npos ? std::string_view() : entrada.substr(fimDaSegunda);
    return std::string(entrada.substr(0, fim + 1)) + Computador() + std::string(resto);
}

// The boot id of this computer's present start.
std::string BootAtual()
{
    std::ifstream arquivo("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(arquivo, boot);
    return boot;
}

// The lock as a program of this computer's present start writes it, but of the number (ended here) of a
// process of another namespace, its start line the input's first (without its line end).
std::string DeOutroEspaco(std::string_view entrada)
{
    const std::string inicio(entrada.substr(0, entrada.find('\n')));
    const std::string espaco = TravaDeclaracao::EspacoDeProcessos() == "pid:[1]" ? "pid:[2]" : "pid:[1]";
    return ProcessoTerminado() + "\n" + Computador() + "\n" + inicio + "\n" + BootAtual() + "\n" + espaco
        + "\n";
}

// Whether taking the lock was refused.
bool Recusada(const std::string &pasta, const std::string &conteudo)
{
    fuzz::EsvaziarPasta(pasta);
    fuzz::EscreverArquivo(pasta + TravaDeclaracao::NomeArquivo, conteudo);
    return !fuzz::Aceito<ERepositorioXMLError>(
        [&] { TravaDeclaracao::Adquirir(GravacaoSegura(), pasta.substr(0, pasta.size() - 1)); });
}

void Conferir(const std::string &pasta, const std::string &conteudo)
{
    const std::string trava = pasta + TravaDeclaracao::NomeArquivo;
    std::map<std::string, std::string> antes;
    bool livre = false, aceita = false;
    std::optional<TravaDeclaracao::Posse> tomada;
    // The check and the taking look at the owner one after the other: a process of the number the lock
    // names may start or end between the two (the computer's other programs come and go). Such a
    // disagreement does not come back when both are done again at once; the program's own would.
    for (int vez = 0; vez < 2 && (vez == 0 || aceita != livre); ++vez) {
        tomada.reset();
        fuzz::EsvaziarPasta(pasta);
        fuzz::EscreverArquivo(trava, conteudo);
        antes = fuzz::ArquivosDaPasta(pasta);
        livre = fuzz::Aceito<ERepositorioXMLError>(
            [&] { TravaDeclaracao::VerificarLivre(pasta.substr(0, pasta.size() - 1)); });
        fuzz::ExigirIguais(antes, fuzz::ArquivosDaPasta(pasta), "verificar a trava mudou a pasta");
        aceita = fuzz::Aceito<ERepositorioXMLError>(
            [&] { tomada = TravaDeclaracao::Adquirir(GravacaoSegura(), pasta.substr(0, pasta.size() - 1)); });
    }
    fuzz::Exigir(aceita == livre, "tomar a trava e verificá-la discordam");
    if (!aceita) {
        fuzz::ExigirIguais(antes, fuzz::ArquivosDaPasta(pasta), "uma trava recusada mudou a pasta");
        return;
    }
    fuzz::Exigir(tomada.has_value(), "a pasta aceita arquivos mas a trava não foi tomada");
    // Taken (anew or over a dead program's): the lock is this process's, and the one moved away is gone.
    const auto depois = fuzz::ArquivosDaPasta(pasta);
    fuzz::Exigir(depois.size() == 1 && depois.count(TravaDeclaracao::NomeArquivo)
                     && depois.begin()->second.rfind(std::to_string(::getpid()) + "\n", 0) == 0,
                 "a trava tomada deixou outro arquivo na pasta ou não é deste processo");
    fuzz::Exigir(TravaDeclaracao::Mantida(pasta.substr(0, pasta.size() - 1), *tomada),
                 "a trava tomada não é a que está na pasta");
    TravaDeclaracao::Liberar(pasta.substr(0, pasta.size() - 1), *tomada);
    // Only the lock's owner removes it: a lock left in the folder was not this process's.
    fuzz::Exigir(fuzz::ArquivosDaPasta(pasta).empty(), "a trava tomada não é deste processo");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string pasta = fuzz::PastaTrabalho() + "trava/";
    Conferir(pasta, std::string(fuzz::ComoTexto(dados, tamanho)));
    Conferir(pasta, NesteComputador(fuzz::ComoTexto(dados, tamanho)));
    Conferir(pasta, ComDonoMorto(NesteComputador(fuzz::ComoTexto(dados, tamanho))));
    const std::string deOutroEspaco = DeOutroEspaco(fuzz::ComoTexto(dados, tamanho));
    Conferir(pasta, deOutroEspaco);
    // Named by this computer's name (a computer without one is named otherwise, and this lock would name
    // no owner).
    if (!Computador().empty())
        fuzz::Exigir(Recusada(pasta, deOutroEspaco),
                     "a trava de um processo de outro espaço de números foi tomada");
    return 0;
}
