#pragma once

#include "base/files/GravacaoSegura.h"

#include <string>

namespace zirk {

// The index's own lock: while one program reads the index, applies its own change and writes it, no
// other program does, so that none writes back an index it read before another's change (a receipt
// number, a new declaration). It is the kernel's lock (flock) of the data folder itself, which every
// program that shares the folder opens and which is never replaced, as the index file is at every
// write (a lock of that file would be of one version of it). The kernel gives it up when its holder
// ends, killed or not, and a holder keeps it only for one read and one write of the index. A holder
// that stopped halfway and lives on (Ctrl+Z, a debugger, a network share that no longer answers) is
// waited for at most GravacaoSegura::PrazoTrava, and then told: nothing of the index changes, and the
// person learns what holds it and what to do. Where the folder cannot be opened, or the medium keeps no
// such locks (some network shares), there is nothing to wait for, and the change is made without it.
class TravaIndice
{
public:
    // Takes the lock of the data folder `dirDados` on the disk `disco`; raises IndiceBloqueado when
    // another program still holds it after the wait. A change that may wait for a later chance does not
    // wait (GravacaoSegura::Espera::Nenhuma): it raises nothing, and Obtida tells whether it may go on.
    TravaIndice(const GravacaoSegura &disco, const std::string &dirDados,
                GravacaoSegura::Espera espera = GravacaoSegura::Espera::Prazo);
    ~TravaIndice();
    TravaIndice(const TravaIndice &) = delete;
    TravaIndice &operator=(const TravaIndice &) = delete;

    // False when another program held the lock and it was not waited for.
    bool Obtida() const { return m_obtida; }

private:
    int m_fd = -1;
    bool m_obtida = true;
};

} // namespace zirk
