#pragma once

#include "base/files/PassosDoDisco.h"

#include <string>

// The temporary files every write stages its content in: a name of the program's own for one file,
// beside it (GravacaoSegura::TemporarioDe tells it). Nothing outside base/files includes it.
namespace zirk::disco {

// A new temporary file in the open folder, never through a link, with a free name of the temporary
// files' form for the file `nome`; -1 (errno set) when none could be made. The temporary files an
// earlier write of that file left behind, once abandoned, go first.
int CriarTemporario(int pasta, const std::string &nome, std::string &temporario);

// A free name of the temporary files' form beside `arquivo`, for a second name given next (the file
// is made and removed again); empty (errno set) when the folder takes no file.
std::string NomeLivre(const fs::path &arquivo);

} // namespace zirk::disco
