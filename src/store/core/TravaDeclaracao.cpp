#include "store/core/TravaDeclaracao.h"

#include "model/common/ArgumentoMensagem.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"
#include "store/core/ERepositorioXMLError.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace zirk {

namespace {

std::string CaminhoTrava(const std::string &pasta)
{
    return pasta + "/" + TravaDeclaracao::NomeArquivo;
}

} // namespace

TravaDeclaracao::Dono TravaDeclaracao::Eu()
{
    char nome[HOST_NAME_MAX + 1] = {};
    if (::gethostname(nome, sizeof nome - 1) != 0)
        nome[0] = '\0';
    return {static_cast<long>(::getpid()), nome};
}

bool TravaDeclaracao::LerDono(const std::string &pasta, Dono &dono)
{
    std::string conteudo;
    if (!LeituraArquivo::LerTudo(CaminhoTrava(pasta), conteudo))
        return false;
    std::istringstream linhas(conteudo);
    std::string pid;
    std::getline(linhas, pid);
    std::getline(linhas, dono.computador);
    try {
        dono.pid = std::stol(pid);
    } catch (const std::exception &) {
        dono.pid = 0; // a damaged lock file: a write cut short, whose owner did not finish it
    }
    return true;
}

bool TravaDeclaracao::Vivo(const Dono &dono)
{
    // A number no process can have (a damaged or forged lock) holds nothing: asked of the system it
    // would name a group of processes, or all of them, and lock the declaration for ever.
    if (dono.pid <= 0 || dono.pid > std::numeric_limits<pid_t>::max())
        return false;
    if (dono.computador != Eu().computador)
        return true;
    return ::kill(static_cast<pid_t>(dono.pid), 0) == 0 || errno == EPERM;
}

void TravaDeclaracao::Recusar(const Dono &dono)
{
    throw ERepositorioXMLError(FormatadorMensagem::Formatar(
        "Repositório XML - A declaração está aberta em outro programa (processo %d no computador %s). "
        "Feche-a nesse programa e tente de novo.",
        {static_cast<int>(dono.pid), dono.computador}));
}

void TravaDeclaracao::VerificarLivre(const std::string &pasta)
{
    const Dono eu = Eu();
    Dono dono;
    if (LerDono(pasta, dono) && !(dono.pid == eu.pid && dono.computador == eu.computador) && Vivo(dono))
        Recusar(dono);
}

bool TravaDeclaracao::Adquirir(const std::string &pasta)
{
    const Dono eu = Eu();
    const std::string trava = CaminhoTrava(pasta);
    // The lock appears whole or not at all: written under a name of this process, then linked under
    // the lock's name, which fails when there is one already.
    const std::string minha = trava + "." + std::to_string(eu.pid);
    const std::string conteudo = std::to_string(eu.pid) + "\n" + eu.computador + "\n";
    if (!GravacaoSegura::GravarArquivo(minha, conteudo)) {
        // A folder that takes no file (read-only, full) takes no save either: the declaration is
        // read without a lock, and only a lock another program holds stops it.
        VerificarLivre(pasta);
        return false;
    }
    struct Remover
    {
        const std::string &caminho;
        ~Remover() { std::remove(caminho.c_str()); }
    } remover {minha};
    if (::link(minha.c_str(), trava.c_str()) == 0)
        return true;
    if (errno != EEXIST) {
        VerificarLivre(pasta);
        return false;
    }
    Dono dono;
    if (LerDono(pasta, dono) && dono.pid == eu.pid && dono.computador == eu.computador)
        return true;
    if (Vivo(dono))
        Recusar(dono);
    // The owner is gone: its lock is taken over. Two programs that found it gone both replace it,
    // and the one whose lock stays holds it.
    if (std::rename(minha.c_str(), trava.c_str()) != 0)
        return false;
    if (LerDono(pasta, dono) && !(dono.pid == eu.pid && dono.computador == eu.computador))
        Recusar(dono);
    return true;
}

void TravaDeclaracao::Liberar(const std::string &pasta)
{
    const Dono eu = Eu();
    Dono dono;
    if (LerDono(pasta, dono) && dono.pid == eu.pid && dono.computador == eu.computador)
        std::remove(CaminhoTrava(pasta).c_str());
}

} // namespace zirk
