#pragma once

#include "base/files/PassosDoDisco.h"

#include <string>
#include <string_view>

// The names of its own a file's other content is kept under (GravacaoSegura::ExtensaoAParte and
// ExtensaoAnterior), which no clean-up takes. Nothing outside base/files includes it.
namespace zirk::disco {

// Gives the whole file `temporario` of the open folder `pasta` (`caminhoPasta` on the disk) the first
// free name of the kept form `extensao` beside the file `nome`, which no clean-up of temporary files
// takes; `guardado` gets its path. False when the disk gives it none: it stays under its temporary name.
bool NomearGuardado(const Simulador &simulador, int pasta, const fs::path &caminhoPasta,
                    const std::string &temporario, const std::string &nome, std::string_view extensao,
                    std::string &guardado);

} // namespace zirk::disco
