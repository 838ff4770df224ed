#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zirk::teste {

// What someone else may put where the program expects one of its files: a FIFO, whose open waits for
// a writer; a socket, which no open reads; a device (the null device), which an open wakes.
enum class NaoComum { Fifo, Socket, Dispositivo };
inline constexpr NaoComum NaoComuns[] = {NaoComum::Fifo, NaoComum::Socket, NaoComum::Dispositivo};

const char *Nome(NaoComum tipo);
// Makes one at `caminho`; false when the system does not let this process make it (a device needs
// the privilege to make one), and the case cannot be tried.
bool Plantar(const std::string &caminho, NaoComum tipo);
// Whether `caminho` still holds one of that kind, neither removed nor replaced.
bool Continua(const std::string &caminho, NaoComum tipo);

// An operation run in a child process, so that one that hangs (in an open that waits for ever) fails
// the test instead of stopping it: the text it gives back and how long it took, or `respondeu` false
// when it gave nothing within `limite` (the child is then killed).
struct Resposta
{
    bool respondeu = false;
    std::string texto;
    std::chrono::milliseconds tempo {0};
};
Resposta EmOutroProcesso(const std::function<std::string()> &operacao,
                         std::chrono::milliseconds limite = std::chrono::seconds(5));

} // namespace zirk::teste
