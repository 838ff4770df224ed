#pragma once

#include "base/files/PassosDoDisco.h"

#include <string>

// A name taken only where no file bears it, in one step of which one of several processes wins: the
// exclusive creation (GravacaoSegura::CriarExclusivo), a write whose file is missing, and the names
// another's file is kept under. Nothing outside base/files includes it.
namespace zirk::disco {

// How a whole temporary file got a name that no file bore.
enum class Nomeacao {
    Ligada, // the name is a second one of the temporary file, which still bears its own
    Feita, // the temporary file was renamed: it bears the name alone
    Existe, // a file bore the name: nothing changed
    SemMeio, // the medium gives a name by neither way
    Falhou, // errno tells why
};

// Gives the whole file `temporario` of the open folder the name `nome` only where no file bears it, in one
// step of which only one of several processes wins: a hard link, or on a medium without them (FAT or exFAT,
// some network shares) a rename that refuses to replace. `caminho` is the name the test's simulator is
// asked about.
Nomeacao NomearSemSubstituir(const Simulador &simulador, int pasta, const std::string &temporario,
                             const std::string &nome, const std::string &caminho);

} // namespace zirk::disco
