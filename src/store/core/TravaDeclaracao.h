#pragma once

#include "base/files/GravacaoSegura.h"

#include <cstddef>
#include <optional>
#include <string>

namespace zirk {

// The lock of an open declaration, so that two programs sharing a data folder (other users, other
// logins, other computers) never save the same declaration over each other: a file in the
// declaration's folder holding the owner's process number and computer name, then the owner's start
// (its start time since the computer started, and that start's boot id), which tells the owner apart
// from a later process that got its number, and the namespace its process number belongs to. A lock is
// written whole under a name of its own and then given the lock's name by a step that fails when the
// name exists (GravacaoSegura::CriarExclusivo): of two programs, one makes it and the other finds it,
// never empty nor half-written.
//
// A lock is judged by what identifies its owner. One whose boot id is this computer's present start,
// or whose computer name is this computer's, is of a process of this computer: alive while a process
// of its number runs that started when the lock says. One of another computer (whose processes cannot
// be seen from here) is taken for alive, and so is one whose number belongs to another namespace of
// process numbers (a program in a container or a sandbox of this computer), which from here names
// another process or none, while the computer runs the start the lock was written under (its boot id):
// one of an earlier start is dead, as every process of that start is. A live owner's lock refuses with
// ERepositorioXMLError naming it; the process that holds a lock may take it again. A lock of two lines
// (written before the start was recorded) names a live owner when a process of that number started before the
// lock was written. A lock that names no owner (empty, cut short, with neither a computer's name nor a boot
// id) is damaged: no owner of it can be told alive, so it is taken over as a dead owner's is.
//
// Taking over the lock of a dead owner is a step only one program wins (Assumir): the program holds
// the kernel's lock of that very file (flock, which goes with its holder when that dies), sees that
// the file is still the declaration's lock and still a dead owner's, moves it away to a name of its own
// and makes its own lock where it was, by the same step that fails when the name exists. Every
// other program that found the same file waits for that kernel lock, then finds the name holding
// another file and judges that one: the winner's, alive. A program that loses says so (the refusal
// naming the winner) and opens nothing.
//
// Whoever takes a lock gets what tells it apart from every other file that may come to bear its name
// (Posse): a lock deleted, moved away or written over by someone else is no longer held, however its
// lines read, and Mantida says so before anything is written under it.
//
// A lock's place that holds no regular file (a folder, a FIFO, a link...), a file larger than a lock
// ever is, or one that cannot be read is refused with the reason: the declaration is never used
// without its lock because of something put there.
class TravaDeclaracao
{
public:
    static constexpr const char *NomeArquivo = ".bloqueio";
    // A live owner's refusal: its process, its computer (and the lock's file, in the second).
    static constexpr const char *RecusaDono
        = "Repositório XML - A declaração está aberta em outro programa (processo %d no computador %s). "
          "Feche-a nesse programa e tente de novo.";
    static constexpr const char *RecusaOutroEspaco
        = "Repositório XML - A declaração está aberta em outro programa (processo %d no computador %s), que "
          "roda em outro espaço de processos deste computador (uma caixa de areia ou um contêiner). Feche-a "
          "nesse programa e tente de novo. Se esse programa já foi fechado, apague o arquivo %s para liberar "
          "a declaração.";
    // The most a lock holds: five short lines. A larger file (a sparse file that claims gigabytes
    // included) is never read.
    static constexpr size_t TamanhoMaximo = 4096;

    // A lock held: the file made (its identity on the disk) and the lines written in it.
    struct Posse
    {
        GravacaoSegura::Identidade arquivo;
        std::string conteudo;
    };

    // Takes the lock of the declaration folder `pasta` (ending without '/'), written on `disco`. Nothing
    // (errno set) when the folder takes no file (read-only, full): the store then writes nothing of the
    // declaration until it holds its lock.
    static std::optional<Posse> Adquirir(const GravacaoSegura &disco, const std::string &pasta);
    // Whether the lock's name still holds the lock taken: the same file, with the same lines.
    static bool Mantida(const std::string &pasta, const Posse &posse);
    // Gives the lock back while its name still holds it; nothing otherwise.
    static void Liberar(const std::string &pasta, const Posse &posse);
    // Raises as Adquirir would, without taking the lock: for writes over a declaration not opened.
    static void VerificarLivre(const std::string &pasta);
    // The start time of a process on this computer (field 22 of /proc/<pid>/stat, clock ticks since
    // the computer started); empty when unknown.
    static std::string InicioDoProcesso(long pid);
    // The namespace of this process's number, as the system names it ("pid:[4026531836]"); empty when
    // unknown.
    static std::string EspacoDeProcessos();

private:
    struct Dono
    {
        long pid = 0;
        std::string computador;
        std::string inicio; // the start time in clock ticks since boot; empty in a lock of two lines
        std::string boot; // the boot id of that start
        std::string espaco; // the namespace of its number; empty in a lock written before it was recorded
    };

    // This process's number and computer, which tell its own lock apart. The computer's name is never
    // empty: one without a host name is named by its installation's identity (/etc/machine-id), the
    // same from one start to the next. Its start, read from the system's files, is needed only in the
    // lock it writes (ConteudoMeu).
    static Dono Eu();
    static bool SouEu(const Dono &dono);
    // What a lock file says of its owner: Lida with `dono` filled, Ausente when there is no lock,
    // Danificada when it names no owner. Raises when the lock's place cannot be read, holds no regular
    // file, or holds more than a lock.
    enum class Leitura { Ausente, Lida, Danificada };
    static Leitura LerDono(const std::string &pasta, Dono &dono);
    // The same of the lock file open as `fd`, whose lines `conteudo` gets.
    static Leitura LerDono(int fd, const std::string &pasta, Dono &dono, std::string &conteudo);
    // Whether the owner may still be using the declaration; `pasta` holds its lock.
    static bool Vivo(const Dono &dono, const std::string &pasta);
    // A process of the owner's number runs here, but it may not be the owner: a number is given again
    // once its process ends. False when the running one is known to be another.
    static bool MesmoProcesso(const Dono &dono, const std::string &pasta);
    // The lock's lines for this process (`eu`, as Eu gives it), its start included.
    static std::string ConteudoMeu(const Dono &eu);
    // The lock that exists in `pasta`, judged under the kernel's lock of its file: Tomada when it is
    // this process's now (it was, or its dead owner's was replaced by `conteudo`; `posse` gets it),
    // Mudou when the name holds another file by then (judged anew), Falhou (errno set) when the folder
    // takes no file. Raises when a live owner holds it.
    enum class Assuncao { Tomada, Mudou, Falhou };
    static Assuncao Assumir(const GravacaoSegura &disco, const std::string &pasta,
                            const std::string &conteudo, Posse &posse);
    // Whether the owner is of this computer: its boot id is this computer's present start, or it bears
    // this computer's name.
    static bool DesteComputador(const Dono &dono);
    // Whether the owner's number belongs to another namespace than this process's.
    static bool DeOutroEspaco(const Dono &dono);
    // Refuses the declaration whose folder `pasta` holds the live owner's lock.
    [[noreturn]] static void Recusar(const Dono &dono, const std::string &pasta);
    // The lock's place cannot hold this program's lock, for the system's cause `erro`.
    [[noreturn]] static void RecusarLugar(const std::string &pasta, int erro);
};

} // namespace zirk
