#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zirk {

// Each file of the open declaration with what it was on the disk when the store read it or last wrote
// it: what tells, before a save, that another hand changed a file meanwhile. Every write of the store's
// (and of another program's) puts a new file in the name, which has its own inode and time, and a file
// written in place gets a new time; not the time of the inode's change, which a second name given by
// the store's own reserve changes too.
class ArquivosLidos
{
public:
    // The files as they are now, in the order given; taken before they are read, so that a change
    // while they are read is seen too.
    void Anotar(const std::vector<std::string> &caminhos);
    // The file as this store has just written it.
    void AnotarGravado(const std::string &caminho);
    void Esquecer() { m_arquivos.clear(); }
    // The first file that is not what this store read or wrote; empty when none.
    std::string AlteradoPorOutro() const;

private:
    std::vector<std::pair<std::string, std::string>> m_arquivos; // each path with its identity
};

} // namespace zirk
