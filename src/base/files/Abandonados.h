#pragma once

#include <string>
#include <vector>

// The clean-up of what writes stopped half-way left beside their files
// (GravacaoSegura::RemoverTemporariosAbandonados). Nothing outside base/files includes it.
namespace zirk::disco {

// Removes from the open folder the temporary files of the files named `arquivos` that writes stopped
// half-way left there (a killed process) and that belong to no write still running (Largado): regular
// files bearing the program's own temporary name for one of those files, and nothing else but the names
// such writes left to keep another's file (RemoverGuardadosLargados).
void RemoverAbandonadosNaPasta(int pasta, const std::vector<std::string> &arquivos);

} // namespace zirk::disco
