#pragma once

#include <string>

namespace zirk {

class GravacaoSegura;

// The lock of an open declaration, so that two programs sharing a data folder (other users, other
// logins, other computers) never save the same declaration over each other: a file in the
// declaration's folder holding the owner's process number and computer name, then the owner's start
// (its start time since the computer started, and that start's boot id), which tells the owner apart
// from a later process that got its number. A lock whose owner runs on this computer and is gone is
// taken over; one of a live process, or of another computer (whose processes cannot be seen from
// here), refuses with ERepositorioXMLError naming both. The process that holds a lock may take it
// again. A lock of two lines (written before the start was recorded) names a live owner when a
// process of that number started before the lock was written. A lock that names no owner (empty, cut
// short, without its computer's name) is damaged: no owner of it can be told alive, so it is taken
// over as a dead owner's is. A lock's place that holds no regular file (a folder, a FIFO, a link...)
// or that cannot be read is refused with the reason: the declaration is never used without its lock
// because of something put there.
class TravaDeclaracao
{
public:
    static constexpr const char *NomeArquivo = ".bloqueio";

    // Takes the lock of the declaration folder `pasta` (ending without '/'), written on `disco`. False
    // (errno set) when the folder takes no file (read-only, full): the declaration is then used without
    // a lock, since it cannot be saved there either.
    static bool Adquirir(const GravacaoSegura &disco, const std::string &pasta);
    // Gives the lock back when this process holds it; nothing otherwise.
    static void Liberar(const std::string &pasta);
    // Raises as Adquirir would, without taking the lock: for writes over a declaration not opened.
    static void VerificarLivre(const std::string &pasta);
    // The start time of a process on this computer (field 22 of /proc/<pid>/stat, clock ticks since
    // the computer started); empty when unknown.
    static std::string InicioDoProcesso(long pid);

private:
    struct Dono
    {
        long pid = 0;
        std::string computador;
        std::string inicio; // the start time in clock ticks since boot; empty in a lock of two lines
        std::string boot; // the boot id of that start
    };

    // This process's number and computer, which tell its own lock apart. Its start, read from the
    // system's files, is needed only in the lock it writes (ConteudoMeu).
    static Dono Eu();
    // What the folder's lock file says of its owner: Lida with `dono` filled, Ausente when there is no
    // lock, Danificada when it names no owner. Raises when the lock's place cannot be read or holds no
    // regular file.
    enum class Leitura { Ausente, Lida, Danificada };
    static Leitura LerDono(const std::string &pasta, Dono &dono);
    // Whether the owner may still be using the declaration; `pasta` holds its lock.
    static bool Vivo(const Dono &dono, const std::string &pasta);
    // A process of the owner's number runs here, but it may not be the owner: a number is given again
    // once its process ends. False when the running one is known to be another.
    static bool MesmoProcesso(const Dono &dono, const std::string &pasta);
    // The lock's lines for this process (`eu`, as Eu gives it), its start included.
    static std::string ConteudoMeu(const Dono &eu);
    // Replaces the lock of an owner that is gone by this process's (`conteudo`).
    static bool AssumirAbandonada(const GravacaoSegura &disco, const std::string &pasta,
                                  const std::string &conteudo);
    [[noreturn]] static void Recusar(const Dono &dono);
    // The lock's place cannot hold this program's lock, for the system's cause `erro`.
    [[noreturn]] static void RecusarLugar(const std::string &pasta, int erro);
};

} // namespace zirk
