#include "store/core/TravaDeclaracao.h"

#include "model/common/ArgumentoMensagem.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"
#include "store/core/ERepositorioXMLError.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sstream>
#include <thread>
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
    static const std::string computador = [] {
        char nome[HOST_NAME_MAX + 1] = {};
        if (::gethostname(nome, sizeof nome - 1) != 0)
            nome[0] = '\0';
        return std::string(nome);
    }();
    return {static_cast<long>(::getpid()), computador};
}

bool TravaDeclaracao::LerDono(const std::string &pasta, Dono &dono)
{
    std::string conteudo;
    if (!LeituraArquivo::LerTudo(CaminhoTrava(pasta), conteudo))
        return false;
    // A lock is created empty and then written in one write: one found empty may be one whose owner
    // is writing it right now, so it is read again, for a fifth of a second (a busy machine may keep
    // the owner waiting that long between the two), before it counts as damaged.
    for (int tentativa = 0; tentativa < 40 && conteudo.empty(); ++tentativa) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!LeituraArquivo::LerTudo(CaminhoTrava(pasta), conteudo))
            return false;
    }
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
    const std::string conteudo = std::to_string(eu.pid) + "\n" + eu.computador + "\n";
    // Created only where there is none: of two programs, one creates it and the other finds it.
    switch (GravacaoSegura::CriarExclusivo(trava, conteudo)) {
    case GravacaoSegura::Criacao::Criado:
        return true;
    case GravacaoSegura::Criacao::Falhou:
        // A folder that takes no file (read-only, full) takes no save either: the declaration is
        // read without a lock, and only a lock another program holds stops it.
        VerificarLivre(pasta);
        return false;
    case GravacaoSegura::Criacao::Existe:
        break;
    }
    Dono dono;
    if (LerDono(pasta, dono) && dono.pid == eu.pid && dono.computador == eu.computador)
        return true;
    if (Vivo(dono))
        Recusar(dono);
    return AssumirAbandonada(pasta, conteudo);
}

bool TravaDeclaracao::AssumirAbandonada(const std::string &pasta, const std::string &conteudo)
{
    const Dono eu = Eu();
    const std::string trava = CaminhoTrava(pasta);
    // Written whole under a name of this process and renamed over the old lock. Two programs that
    // found it gone both replace it, and the one whose lock stays holds it.
    const std::string minha = trava + "." + std::to_string(eu.pid);
    if (!GravacaoSegura::GravarArquivo(minha, conteudo))
        return false;
    if (std::rename(minha.c_str(), trava.c_str()) != 0) {
        std::remove(minha.c_str());
        return false;
    }
    Dono dono;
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
