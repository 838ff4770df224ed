#pragma once

#include "store/core/TravaDeclaracao.h"

#include <map>
#include <optional>
#include <string>

namespace zirk {

class ArquivosLidos;
class GravacaoSegura;

// The declaration locks one store holds (TravaDeclaracao): the open declaration's, and the one of the
// running operation whose reserve keeps a declaration's files aside, each as it was taken, which tells
// it from a file someone else put under its name. Keys are declaration folders' names in the data
// folder `dirDados` (ends in '/'); every lock is written on the disk `disco`.
class TravasDoRepositorio
{
public:
    TravasDoRepositorio(std::string dirDados, const GravacaoSegura &disco);
    TravasDoRepositorio(const TravasDoRepositorio &) = delete;
    TravasDoRepositorio &operator=(const TravasDoRepositorio &) = delete;

    // The open declaration is locked against other programs: takes the lock of the key's folder and
    // then gives back the one held before; raises, changing nothing, when another program holds it.
    // Where the folder takes no lock (a full disk, a read-only folder) the declaration opens without
    // it, and CausaSemTrava says why.
    void TravarDeclaracao(const std::string &chave);
    // Gives back the open declaration's lock unless a running operation's reserve still holds it.
    void DestravarDeclaracao();
    // Nothing of the open declaration is written without its lock, nor over files another program
    // wrote: before every write the lock's name must still hold the lock this store took, and the
    // declaration's files (`lidos`) must be the ones it read or last wrote. One opened where the lock
    // could not be written, or whose lock was deleted, moved away or written over, takes it as at an
    // opening before it writes. A save is refused, the declaration left open with what was typed
    // (ERepositorio::Efeito::Mantem), while the lock cannot be written (BloqueioImpossivel), while
    // another program holds it, and when a file of the declaration changed since it was read here
    // (DeclaracaoAlteradaPorOutro).
    void ExigirParaGravar(const std::string &chave, const ArquivosLidos &lidos);
    // Whether the store holds the lock of the key's folder as the open declaration's.
    bool TemTravaDeclaracao(const std::string &chave) const;
    // Why the lock of the folder last opened could not be written (errno); 0 when it was.
    int CausaSemTrava() const { return m_causaSemTrava; }

    // The lock of an operation's reserve: taken before the reserve is made (the reserve folder first,
    // so that a program stopped before its lock is whole leaves a reserve the next start settles), and
    // given back once the reserve is gone. Raises, leaving nothing made, when another program holds the
    // lock or it cannot be written.
    void TravarReserva(const std::string &chave);
    void DestravarReserva();
    // The store no longer treats the key as its running operation's, and keeps its lock while it runs:
    // a reserve that could not be settled is left, locked, to the next start.
    void DeixarReserva() { m_pastaReservada.clear(); }
    // Whether the key is the running operation's, whose reserve is this store's own.
    bool EhReservaPropria(const std::string &chave) const;

private:
    std::string PastaDe(const std::string &chave) const;
    // The lock of the folder: the one this store holds, while its name still holds it, or a lock taken
    // anew. Nothing (errno set) when the folder takes no file; raises when another program holds it.
    std::optional<TravaDeclaracao::Posse> Tomar(const std::string &pasta);
    // Gives back the lock of the folder unless the open declaration or a running operation's reserve
    // still holds it.
    void Soltar(const std::string &pasta);

    std::string m_dirDados;
    const GravacaoSegura &m_disco;
    std::map<std::string, TravaDeclaracao::Posse> m_travas; // by folder, each as it was taken
    std::string m_pastaTravada; // the folder of the open declaration, while the store holds its lock
    int m_causaSemTrava = 0;
    std::string m_pastaReservada; // the folder of the running operation's reserve; empty when none
};

} // namespace zirk
