/*
 * Takes an exclusive flock on an open descriptor without blocking in the kernel: it asks, sleeps
 * and asks again until a deadline. Travar only adds the object's own m_simulador to TravarAberto,
 * whose answer tells a lock obtained from one still held by another and from a medium that gives
 * none.
 */
#include "base/files/Travas.h"

#include <cerrno>
#include <chrono>
#include <optional>
#include <sys/file.h>
#include <thread>

namespace zirk {

using namespace disco;

namespace {

// How often a wait for a kernel's lock looks again.
constexpr auto IntervaloTrava = std::chrono::milliseconds(20);

} // namespace

namespace disco {

GravacaoSegura::Travamento TravarAberto(const Simulador &simulador, int fd, const std::string &caminho,
                                        GravacaoSegura::Espera espera)
{
    using Travamento = GravacaoSegura::Travamento;
    if (Falhar(simulador, caminho, GravacaoSegura::Etapa::Trava))
        return Travamento::SemTravas;
    // Empty until the first refusal: a free lock costs no reading of the clock, and later turns
    // keep the same deadline instead of extending it.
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
        // With Espera::Nenhuma the deadline is the reading just taken, so the first refusal ends
        // here without a sleep.
        if (agora >= *limite)
            return Travamento::Ocupada;
        std::this_thread::sleep_for(IntervaloTrava);
    }
}

} // namespace disco

GravacaoSegura::Travamento GravacaoSegura::Travar(int fd, const std::string &caminho, Espera espera) const
{
    return TravarAberto(m_simulador, fd, caminho, espera);
}

} // namespace zirk
