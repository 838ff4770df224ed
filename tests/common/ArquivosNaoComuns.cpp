/*
 * Puts a FIFO, a socket or a device file at a path, tells whether it is still there, and runs an
 * operation in a forked child that sends its text back through a pipe. The parent reads until the
 * child's end of the pipe closes or the time runs out, and collects the child either way.
 */
#include "common/ArquivosNaoComuns.h"

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zirk::teste {

const char *Nome(NaoComum tipo)
{
    switch (tipo) {
    case NaoComum::Fifo:
        return "FIFO";
    case NaoComum::Socket:
        return "socket";
    case NaoComum::Dispositivo:
        return "dispositivo";
    }
    return "";
}

bool Plantar(const std::string &caminho, NaoComum tipo)
{
    // None of these calls replaces a file already at the path, so the path must be free, or the
    // result is false.
    switch (tipo) {
    case NaoComum::Fifo:
        return ::mkfifo(caminho.c_str(), 0666) == 0;
    case NaoComum::Socket: {
        sockaddr_un endereco {};
        endereco.sun_family = AF_UNIX;
        // The copy below takes the closing zero too, so a path exactly as long as the array is
        // already refused.
        if (caminho.size() >= sizeof endereco.sun_path)
            return false;
        std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool feito
            = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
        if (fd >= 0)
            ::close(fd);
        return feito;
    }
    case NaoComum::Dispositivo:
        return ::mknod(caminho.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

bool Continua(const std::string &caminho, NaoComum tipo)
{
    struct stat dados
    {
    };
    // lstat does not follow links: a symbolic link to a FIFO, put in the FIFO's place, counts as a
    // replacement.
    if (::lstat(caminho.c_str(), &dados) != 0)
        return false;
    switch (tipo) {
    case NaoComum::Fifo:
        return S_ISFIFO(dados.st_mode);
    case NaoComum::Socket:
        return S_ISSOCK(dados.st_mode);
    case NaoComum::Dispositivo:
        return S_ISCHR(dados.st_mode);
    }
    return false;
}

Resposta EmOutroProcesso(const std::function<std::string()> &operacao, std::chrono::milliseconds limite)
{
    using Relogio = std::chrono::steady_clock;
    int canal[2];
    if (::pipe(canal) != 0)
        return {};
    const auto inicio = Relogio::now();
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        const std::string texto = operacao();
        for (size_t escrito = 0; escrito < texto.size();) {
            const ssize_t n = ::write(canal[1], texto.data() + escrito, texto.size() - escrito);
            if (n <= 0)
                break;
            escrito += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    Resposta resposta;
    const auto prazo = inicio + limite;
    for (;;) {
        // Counted again on each round, so a child that sends its text in pieces still gets no more
        // than `limite` in all.
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - Relogio::now());
        pollfd espera {canal[0], POLLIN, 0};
        if (resta.count() <= 0 || ::poll(&espera, 1, static_cast<int>(resta.count())) <= 0)
            break;
        char bloco[4096];
        const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
        if (n <= 0) {
            // Zero is the end of the pipe, so an empty text still counts as an answer; a negative
            // result is a failed read.
            resposta.respondeu = n == 0;
            break;
        }
        resposta.texto.append(bloco, static_cast<size_t>(n));
    }
    resposta.tempo = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio);
    ::close(canal[0]);
    // Without the kill, the waitpid below would wait for ever on a child that hangs.
    if (!resposta.respondeu)
        ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    return resposta;
}

} // namespace zirk::teste
