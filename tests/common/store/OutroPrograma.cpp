#include "common/store/OutroPrograma.h"

#include <cerrno>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zirk::teste {

namespace {

std::string LerTudo(int fd)
{
    std::string texto;
    char bloco[512];
    for (ssize_t n; (n = ::read(fd, bloco, sizeof bloco)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        texto.append(bloco, static_cast<size_t>(n));
    }
    return texto;
}

void Esperar(int fd)
{
    char nada;
    while (::read(fd, &nada, 1) < 0 && errno == EINTR) { }
}

void Responder(int fd, const std::string &texto)
{
    [[maybe_unused]] const ssize_t escritos = ::write(fd, texto.data(), texto.size());
    ::close(fd);
}

// This process made the first of a namespace of process numbers of its own, with its /proc mounted
// anew in a namespace of mounts of its own (the test's mounts untouched): false when the system lets
// it make none. The process that called it waits here for that first one to end, and ends.
bool EmEspacoProprio()
{
    if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0)
        return false;
    const pid_t primeiro = ::fork();
    if (primeiro < 0)
        return false;
    if (primeiro > 0) {
        // The pipes are the first one's: held here too, they would never tell the test their end.
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        ::waitpid(primeiro, nullptr, 0);
        ::_exit(0);
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0;
}

} // namespace

Partida::Partida()
{
    if (::pipe(m_fds) != 0)
        throw std::runtime_error("pipe");
}

Partida::~Partida()
{
    for (int fd : m_fds)
        if (fd >= 0)
            ::close(fd);
}

void Partida::Dar()
{
    ::close(m_fds[1]);
    m_fds[1] = -1;
}

OutroPrograma::OutroPrograma(const std::string &dirDados, const GravacaoSegura &disco, int partida,
                             Parte parte, Processos processos)
    : OutroPrograma(
        partida,
        [dirDados, disco, parte](std::shared_ptr<void> &aberto) {
            auto store
                = std::make_shared<RepositorioZirkXML>(dirDados, RepositorioZirkXML::RegistroFalha(), disco);
            aberto = store;
            return parte(*store);
        },
        processos)
{
}

OutroPrograma::OutroPrograma(int partida, Programa programa, Processos processos)
{
    int resposta[2], fim[2];
    if (::pipe(resposta) != 0 || ::pipe(fim) != 0)
        throw std::runtime_error("pipe");
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only its own ends: a copy of another's would keep that one's pipes open.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != partida && fd != resposta[1] && fd != fim[0])
                ::close(fd);
        if (processos == Processos::EspacoProprio && !EmEspacoProprio()) {
            Responder(resposta[1], SemEspacoProprio);
            ::_exit(0);
        }
        Esperar(partida);
        {
            std::shared_ptr<void> aberto;
            std::string texto;
            try {
                texto = programa(aberto);
            } catch (const std::exception &falha) {
                texto = falha.what();
            }
            Responder(resposta[1], texto);
            Esperar(fim[0]);
        }
        ::_exit(0);
    }
    ::close(resposta[1]);
    ::close(fim[0]);
    m_resposta = resposta[0];
    m_fim = fim[1];
}

OutroPrograma::~OutroPrograma()
{
    Terminar();
}

const std::string &OutroPrograma::Resposta()
{
    if (m_resposta >= 0) {
        m_texto = LerTudo(m_resposta);
        ::close(m_resposta);
        m_resposta = -1;
    }
    return m_texto;
}

bool OutroPrograma::Respondeu(std::chrono::milliseconds espera) const
{
    if (m_resposta < 0)
        return true;
    pollfd pronto {m_resposta, POLLIN, 0};
    return ::poll(&pronto, 1, static_cast<int>(espera.count())) > 0;
}

void OutroPrograma::Terminar()
{
    Resposta();
    if (m_fim >= 0) {
        ::close(m_fim);
        m_fim = -1;
        ::waitpid(m_pid, nullptr, 0);
    }
}

} // namespace zirk::teste
