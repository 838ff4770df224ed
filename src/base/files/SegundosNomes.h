#pragma once

#include "base/files/PassosDoDisco.h"

#include <string>

// A file's second names (hard links, or whole copies where the medium makes none), which keep its
// content under another name without room on the disk. Nothing outside base/files includes it.
namespace zirk::disco {

// `outro`, a free name of the temporary files' form, becomes a second name of `origem` (or a whole copy,
// as SegundoNome), held under the kernel's lock from before it bears that name: a clean-up of temporary
// files takes one whose lock nobody holds once it is a minute old, and a second name bears the old
// file's times. The descriptor that holds the lock, to be closed once the name is no longer needed; -1
// (errno set, nothing left behind) when it could not be made, TravaOcupada when another kept the
// file's lock past PrazoTrava.
int SegundoNomeTravado(const Simulador &simulador, const fs::path &origem, const std::string &outro);

} // namespace zirk::disco
