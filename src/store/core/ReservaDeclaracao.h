#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zirk {

class GravacaoSegura;

// The way back of an operation that replaces a stored declaration's files (a restore, an import).
// Before the first change, the declaration's files and the index get a second name in a reserve
// folder inside the declaration's folder: a hard link, so no data is copied and no room is needed on
// the disk, and since every write of the store puts a new file in place by rename, the second name
// keeps the old content whatever the operation writes. A record of the files that existed is written
// before the second names, and both reach the disk in one flush of the reserve folder before the
// operation may replace anything; while the record exists the operation is unfinished. Undoing
// renames the second names back and deletes what the operation created; confirming deletes the
// record, then the reserve. Neither needs free room. When the store starts, a reserve with its
// record is undone (its operation was interrupted) and one without it is removed (its operation had
// finished), so that a kill at any moment leaves the old declaration or the new one, whole. The index
// is shared with every other program of the data folder, which may have changed it meanwhile (a
// receipt, a declaration made): its second name is only read, for the declaration's own entry, which
// alone goes back (DevolucaoIndice), as a save changes that entry alone. The
// reserve folder is never a key, so it is never listed. Errors are ERepositorioXMLError naming the
// file.
//
// The operation holds the declaration's lock (TravaDeclaracao) for as long as its reserve exists, so
// the start of another program leaves a reserve alone while its owner lives. Before anything is
// moved back, the reserve is checked: every file its record names must have its second name, a
// plain file of the size recorded, in the declaration's own reserve folder (a folder, not a link);
// otherwise nothing moves and the reserve stays.
class ReservaDeclaracao
{
public:
    static constexpr const char *NomePasta = ".reserva";
    // The files that existed (the declaration's and the index), one a line with its size in bytes,
    // then the line FimRegistro, which tells a whole record from an empty or cut one.
    static constexpr const char *NomeRegistro = "andamento";
    static constexpr const char *FimRegistro = "fim";
    // The most a record holds: a line for each of the few files of a declaration. A larger one is
    // damaged, and never read whole.
    static constexpr size_t TamanhoMaximoRegistro = 64 * 1024;

    // What the start did with a reserve whose operation was interrupted.
    struct Retomada
    {
        enum class Situacao {
            Desfeita, // the declaration is as it was before the operation
            EmUso, // another live program holds its lock: left to it
            NaoDesfeita, // it could not be put back: `motivo` says why, the reserve stays
        };
        std::string chave;
        Situacao situacao;
        std::string motivo;
    };

    // What puts the declaration's own entry of the index back, the store's index under its own lock:
    // `chave` is the declaration, `anterior` the second name of the index file as the operation found
    // it (empty when there was none). Raises when the index cannot be written: the record then stays,
    // and the undoing is tried again.
    using DevolucaoIndice = std::function<void(const std::string &chave, const std::string &anterior)>;

    // Every function that writes does so on the disk `disco`; those that undo put the index entry back
    // through `devolver`.
    //
    // A reserve left by an earlier operation of the key is settled first. When the reserve cannot be
    // made, nothing has changed.
    static void Abrir(const GravacaoSegura &disco, const std::string &dirDados, const std::string &chave,
                      const DevolucaoIndice &devolver);
    // Raises as Abrir would for a file that cannot be kept aside (a link in its place), changing
    // nothing: an operation knows it before it asks anything of the person.
    static void ConferirGuardaveis(const std::string &dirDados, const std::string &chave);
    // The new files stay, the record's removal flushed to the disk. Raises when the record cannot be
    // deleted: the operation is then unfinished and can still be undone. What stays of the reserve once
    // the record is gone is removed at the next start; it is never read again.
    static void Confirmar(const GravacaoSegura &disco, const std::string &dirDados, const std::string &chave);
    // The declaration's files as they were, or no declaration when there was none, and its index
    // entry as it was (`devolver`; none: the index is left as it is, for an undoing before anything
    // changed). Raises naming a file that could not be put back; the record then stays, for the next
    // start.
    static void Desfazer(const GravacaoSegura &disco, const std::string &dirDados, const std::string &chave,
                         const DevolucaoIndice &devolver);
    // Settles every reserve of the data folder as its record says, each under its declaration's
    // lock; a reserve whose lock a live process holds is left alone. Tells each reserve that had a
    // record; raises nothing.
    static std::vector<Retomada> Retomar(const GravacaoSegura &disco, const std::string &dirDados,
                                         const DevolucaoIndice &devolver);
    // The same over the key folders already listed.
    static std::vector<Retomada> Retomar(const GravacaoSegura &disco, const std::string &dirDados,
                                         const std::vector<std::string> &pastas,
                                         const DevolucaoIndice &devolver);
    // Whether the key has a reserve with its record: an operation runs on it, or was interrupted.
    static bool Pendente(const std::string &dirDados, const std::string &chave);

    // Removes the key's folder when it holds nothing (no declaration, no reserve, no lock).
    static void RemoverPastaVazia(const std::string &dirDados, const std::string &chave);

    // For tests: the reserve folder of a key, ending without '/'.
    static std::string PastaReserva(const std::string &dirDados, const std::string &chave);

private:
    // Undone when its record exists, removed otherwise; nothing without a reserve. True when undone.
    static bool Resolver(const GravacaoSegura &disco, const std::string &dirDados, const std::string &chave,
                         const DevolucaoIndice &devolver);
    // The files the record names, each with its size; raises ReservaDanificada, moving nothing, when
    // the record, the reserve folder or a second name is not what the operation left.
    struct Existente
    {
        std::string nome;
        long long tamanho = -1; // unknown in a record of names only
    };
    static std::vector<Existente> LerRegistro(const std::string &dirDados, const std::string &chave);
    // Deletes what is left in the reserve and the reserve folder, then the declaration's folder when
    // the declaration has no files; what cannot be deleted stays, unread, until the next start.
    static void Descartar(const std::string &dirDados, const std::string &chave);
    // The declaration's documents and the index, each with its second name in the reserve.
    static std::vector<std::pair<std::string, std::string>> Guardaveis(const std::string &dirDados,
                                                                       const std::string &chave);
};

} // namespace zirk
