#pragma once

#include "base/files/GravacaoSegura.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zirk::teste {

// The start every program waits for: given to all at once, as programs started together race.
class Partida
{
public:
    Partida();
    ~Partida();
    Partida(const Partida &) = delete;
    Partida &operator=(const Partida &) = delete;

    int Leitura() const { return m_fds[0]; }
    void Dar();

private:
    int m_fds[2];
};

// Another program over the test's data folder, in a process of its own: it waits for the start that
// the test gives every program at once, does its part on a store of its own, tells what became of it,
// and keeps its declaration open (its lock held) until the test lets it end.
class OutroPrograma
{
public:
    // What the program does once started: its answer, as the test reads it.
    using Parte = std::function<std::string(RepositorioZirkXML &)>;
    // Where its process numbers come from: this computer's, or a namespace of their own with a /proc of
    // their own, as a program in a container or a sandbox has. A system that lets the test make none
    // gives the answer SemEspacoProprio, and the program does nothing.
    enum class Processos { DesteComputador, EspacoProprio };
    static constexpr const char *SemEspacoProprio = "sem espaço de processos próprio";

    OutroPrograma(const std::string &dirDados, const GravacaoSegura &disco, int partida, Parte parte,
                  Processos processos = Processos::DesteComputador);
    // A program made of other parts than a store (a facade): `programa` builds it, keeps in `aberto`
    // what stays open until the program ends, does its part and gives its answer.
    using Programa = std::function<std::string(std::shared_ptr<void> &aberto)>;
    OutroPrograma(int partida, Programa programa, Processos processos = Processos::DesteComputador);
    OutroPrograma(const OutroPrograma &) = delete;
    OutroPrograma &operator=(const OutroPrograma &) = delete;
    ~OutroPrograma();

    // Its process as the test's process sees it.
    pid_t Pid() const { return m_pid; }
    // What it told once done with its part (it then waits, its declaration open).
    const std::string &Resposta();
    // Whether it told it within `espera` (the answer is then read by Resposta).
    bool Respondeu(std::chrono::milliseconds espera) const;
    // Closes its store (its lock given back) and ends.
    void Terminar();

private:
    pid_t m_pid = -1;
    int m_resposta = -1;
    int m_fim = -1;
    std::string m_texto;
};

} // namespace zirk::teste
