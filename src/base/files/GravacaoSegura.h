#pragma once

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirk {

// Writes a whole file so that a crash or a full disk at any moment leaves either the old or the new
// file whole: the content goes to a temporary file in the same folder, is flushed to the disk, and
// the temporary file is then renamed over the old one. A file keeps its permissions. What is done
// with a symbolic link in the file's place is the caller's choice (Ligacao): a file the user placed
// himself (the settings) may be a link kept elsewhere, which keeps pointing where it did; the data
// folder's files are the program's own and never written through a link; a file written into a folder
// the user chose is written through a link only when it names a file of that same folder. Every file
// is written through its folder's descriptor: the folder is opened once, and the temporary file and
// the rename happen in it, even should its name be made to point elsewhere meanwhile.
//
// An object of this class is the disk the program writes on: made with no arguments it is the real
// one; a test makes one with a failure simulator and hands it to what it tests, as the program hands
// its own to every writer (the settings carry it, see TIni::Disco). It is a small value: a copy
// writes on the same disk and fails as the original does.
class GravacaoSegura
{
public:
    enum class Etapa {
        Escrita,
        Renomeacao,
        Exclusao,
        Ligacao,
        Permissoes,
        Descarga,
        Troca, // two names exchanged in one step (ConfirmarConferindo)
        Devolucao, // the same names exchanged back, when the file taken out was another's
        Trava, // the kernel's lock of a file or folder taken
        Espera, // the wait for a kernel's lock that another holds
    };

    // For tests: a step for which the function answers true fails as if the disk had refused it
    // (a full disk for a write, a medium without hard links for a link, a medium that keeps no
    // permissions for setting them, a failing medium for a flush and for an exchange back, a medium
    // that exchanges no names for an exchange, one that keeps no kernel locks for a lock, a holder
    // that keeps its lock past PrazoTrava for a wait, a read-only folder for the other steps).
    // `caminho` is the file the step is about, or the folder for a folder's flush and its lock. Every
    // flush to the disk is a step, so that a test sees the order in which contents and names become
    // durable. The rename of a write that checks the file it replaces is asked twice on a medium that
    // exchanges no names: once before the check, and again between the check and the rename.
    using SimuladorFalha = std::function<bool(const std::string &caminho, Etapa etapa)>;

    // The real disk.
    GravacaoSegura() = default;
    // A disk whose steps fail when the simulator says so (none with an empty one).
    explicit GravacaoSegura(SimuladorFalha simulador);

    // What a write does with a symbolic link found in the file's place.
    enum class Ligacao {
        Seguir, // writes the file it names (ending at the first that is no link); the link stays
        NaPasta, // the same only when that file lies in the link's own folder; refused otherwise
        Recusar, // refused, the link left as it is
        RecusarComAPasta, // the same, and a link in the place of the file's own folder is refused too
    };
    // Whether a write of `caminho` may go ahead under the rule; false (errno ELOOP) when not.
    static bool LigacaoPermitida(const std::string &caminho, Ligacao ligacao);

    // Whether a write waits for its content to reach the disk before the file takes it. A file the
    // program makes again at will (a printed report) does not wait: the flush waits for every write
    // pending on the disk, which on a busy disk takes longer than making the report. Either way the
    // old file stays whole until the new content is written whole beside it.
    enum class Descarga { Esperar, Dispensar };

    // What tells one file from another: its device and its number there. A file keeps it under every
    // name it is given, and no other file has it while it exists.
    struct Identidade
    {
        unsigned long long dispositivo = 0;
        unsigned long long inode = 0;
        bool operator==(const Identidade &) const = default;
    };

    // A file's new content, already whole on disk under a temporary name beside the file. Confirmar
    // puts it in the file's place; a staged file never confirmed is removed when this goes.
    class Preparado
    {
    public:
        Preparado(Preparado &&outro) noexcept;
        Preparado &operator=(Preparado &&) = delete;
        ~Preparado();

        // Whether the content is whole on disk; when not, Erro gives the system's cause.
        explicit operator bool() const { return !m_temporario.empty(); }
        // Whether Confirmar flushes the folder after the rename, or leaves it to the caller, who
        // makes more names in that folder first and flushes them all at once (DescarregarPasta)
        // before anything depends on them.
        enum class Pasta { Descarregar, Adiar };
        // Renames the staged content over the file; false (errno set) when it could not.
        bool Confirmar(Pasta pasta = Pasta::Descarregar);
        // What bore the file's name until the content took it: the file taken out, open for reading
        // from its start, or -1 when no file bore the name. True when the content may stay.
        using Conferencia = std::function<bool(int retirado)>;
        // Puts the content in the file's place as Confirmar does, for a writer that must never replace
        // a file it did not read. The file bearing the name is held under the kernel's lock (Travar)
        // from its check until it is replaced, so that another writer of this kind waits, and then
        // finds this one's file, which is not the one it read. Where the medium does it (Linux,
        // renameat2 RENAME_EXCHANGE), the content and the file in place exchange their names in one
        // step, and the file taken out is handed to `conferir`; when it refuses it, the names are
        // exchanged back, and the write is refused (errno OutroNoLugar) with the file as it was, so no
        // write of another, whatever it follows, can land between the check and the replacement. Where
        // the medium exchanges no names, the file in place is handed to `conferir` just before the
        // rename, under the lock: the lock alone then keeps that moment, as far as the medium carries
        // it to the other programs (ProtecaoDe). A lock still held by another after PrazoTrava
        // refuses the write (errno TravaOcupada), and so does a file another wrote meanwhile. What an
        // exchange takes out may be another's save, which must never be left under a temporary name,
        // which a clean-up takes: before the exchange, the name it would be kept under
        // (ExtensaoAParte) is made beside the file, or nothing is exchanged and the write is refused
        // (errno SemNomeAParte). Should the names then not go back (a failing disk), the content stays
        // in the file's place, and the other file is kept whole under that name (errno OutroAParte,
        // AParte naming it); only where the medium makes no hard links and the disk then refuses even
        // that name is it lost, and told (errno OutroPerdido).
        bool ConfirmarConferindo(const Conferencia &conferir, Pasta pasta = Pasta::Descarregar);
        // The file that is written (the target of a link).
        const std::string &Destino() const { return m_destino; }
        int Erro() const { return m_erro; }
        // Where the file another wrote was kept when it could not go back to its name (OutroAParte).
        const std::string &AParte() const { return m_aParte; }

    private:
        friend class GravacaoSegura;
        // The content takes the name, by exchange where the medium does it; false (errno set) when
        // not, with the file in place as it was (but for OutroAParte).
        bool Nomear(const Conferencia &conferir);
        // The file bearing the name, open and held under the kernel's lock until it is closed; -1 with
        // errno ENOENT when no file bears it, -1 with errno TravaOcupada when another kept its lock
        // past PrazoTrava, -1 with another errno when it cannot be opened. Where the medium keeps no
        // such locks the file is open all the same, unlocked.
        int TravarLugar() const;
        // The content takes the name where no file bears it, only while none does.
        bool NomearSemArquivo(const Conferencia &conferir);
        // The names exchanged back after `conferir` refused the file taken out; `conteudo` is the
        // identity of the content staged. errno OutroNoLugar when the file taken out went back, and
        // OutroAParte when it could not (the content in its place, the other file kept aside).
        void Devolver(const Identidade &conteudo);
        // Makes, before an exchange, the name of its own (ExtensaoAParte) that the file taken out would
        // be kept under: a second name of the file in place, or where the medium makes no hard links an
        // empty file, which the file taken out replaces. False when no such name can be made.
        bool ReservarAParte();
        // The name made before the exchange, no longer needed, removed.
        void LargarReserva();
        // The file another wrote, under the temporary name since the exchange, kept under the name
        // made before it (ReservarAParte), one that no clean-up of temporary files takes. Its path goes
        // to m_aParte; empty when the disk would not give it that name either.
        void GuardarAParte();
        // Flushes the folder once the name is taken, as the write asked.
        void Concluir(Pasta pasta);
        // Content that could not be staged, for the system's cause `erro`.
        Preparado(std::string destino, int erro);
        // Content whole under the name `temporario` of the open folder `pasta`, to take the name
        // `nome` on the disk of the simulator `simulador`, the rename flushed as `descarga` says;
        // `vigia` is the content open, its lock held (-1 where it could not be).
        Preparado(std::string destino, int pasta, std::string nome, std::string temporario,
                  SimuladorFalha simulador, Descarga descarga, int vigia);
        void FecharPasta();

        std::string m_destino;
        std::string m_temporario; // in m_pasta; empty when there is nothing to confirm
        int m_erro;
        int m_pasta = -1;
        std::string m_nome;
        SimuladorFalha m_simulador; // the disk's, for the rename
        Descarga m_descarga = Descarga::Esperar;
        // The staged content open, its kernel's lock held while this lives: another program's clean-up
        // sees a live write's temporary file (RemoverTemporariosAbandonados).
        int m_vigia = -1;
        std::string m_aParte;
        // The name made before an exchange (ReservarAParte), in m_pasta; empty when there is none.
        std::string m_reserva;
        // Whether it is a second name of the file that was in place, or an empty file of its own.
        bool m_reservaLigada = false;
    };

    // Stages the content of the file at `caminho`: nothing in place changes.
    Preparado Preparar(const std::string &caminho, std::string_view conteudo,
                       Ligacao ligacao = Ligacao::Seguir, Descarga descarga = Descarga::Esperar) const;
    // The same from the content's pieces in order, each written where it stands: a file of many
    // lines is written without a copy of it whole.
    using Partes = std::vector<std::string_view>;
    Preparado Preparar(const std::string &caminho, const Partes &partes, Ligacao ligacao = Ligacao::Seguir,
                       Descarga descarga = Descarga::Esperar) const;
    // The pieces in order as one text, for what must hold the content whole.
    static std::string Juntar(const Partes &partes);

    // Returns false (and leaves the old file untouched, errno giving the cause) when any step fails.
    bool GravarArquivo(const std::string &caminho, std::string_view conteudo,
                       Ligacao ligacao = Ligacao::Seguir) const;

    // errno of a write refused because the file in its place is not the one its writer read
    // (Preparado::ConfirmarConferindo).
    static constexpr int OutroNoLugar = ESTALE;
    // errno of a write whose content took the place of a file another wrote, that file kept aside
    // whole (Preparado::AParte) because the disk would not give it its name back.
    static constexpr int OutroAParte = ENOTUNIQ;
    // errno of a write refused because another held the lock of the file in its place past
    // PrazoTrava.
    static constexpr int TravaOcupada = EWOULDBLOCK;
    // errno of a write refused, before anything changed, because no name could be made beside the file
    // to keep another's file under, should the write take it out of its place (ConfirmarConferindo).
    static constexpr int SemNomeAParte = EADDRNOTAVAIL;
    // errno of a write whose content took the place of a file another wrote, which the disk would give
    // neither its name back nor the name made for it (ConfirmarConferindo).
    static constexpr int OutroPerdido = ENOTRECOVERABLE;
    // errno of a set of files (GravarConjunto) one of whose old files the disk would not give its name
    // back: that file holds its new content, and its old one was kept under a name of its own.
    static constexpr int ConjuntoMisturado = EUCLEAN;
    // What follows a file's name in the name of the file another wrote and that was kept aside
    // (OutroAParte); a number follows when that name is taken.
    static constexpr const char *ExtensaoAParte = ".de-outro-programa";
    // The same for a file's old content that a set of files could not put back (ConjuntoMisturado).
    static constexpr const char *ExtensaoAnterior = ".anterior";
    // Whether `nome` is one of the names the program keeps a file's other content under, beside the
    // file `arquivo` (a name in the same folder): ExtensaoAParte or ExtensaoAnterior, and its numbers.
    static bool GuardadoDe(std::string_view nome, std::string_view arquivo);

    // How long a program waits for the kernel's lock of a file or folder that another holds (the
    // check of a file that a save replaces, a change of the index). A holder keeps it for one read and
    // one write, far less than this; one stopped halfway (Ctrl+Z, a debugger, a network share that no
    // longer answers) is told to the person rather than waited for without end.
    static constexpr std::chrono::seconds PrazoTrava {10};
    // What came of taking a kernel's lock.
    enum class Travamento {
        Obtida,
        Ocupada, // another still held it after PrazoTrava
        SemTravas, // the medium keeps no such locks: there is nothing to wait for
    };
    // How long a lock that another holds is waited for: PrazoTrava, or not at all (a change that may
    // wait for a later chance, made only if nobody holds the lock now).
    enum class Espera { Prazo, Nenhuma };
    // Takes the kernel's lock (flock) of the open file or folder `fd`, named `caminho`, waiting as
    // `espera` says while another holds it; it goes when the descriptor is closed, or its holder ends,
    // killed or not.
    Travamento Travar(int fd, const std::string &caminho, Espera espera = Espera::Prazo) const;

    // What keeps a write that checks the file it replaces (ConfirmarConferindo) from replacing one that
    // another writer puts there between the check and the replacement.
    enum class Protecao {
        Troca, // names exchanged in one step: nothing can land there
        Trava, // the kernel's lock of the file in place, which the medium carries to other computers
        Nenhuma, // neither: the moment is open to another program that ignores the declaration's lock
    };
    // Tried in the folder of the file `arquivo`, on two files of its temporary files' form made and
    // removed again.
    Protecao ProtecaoDe(const std::string &arquivo) const;

    // Creates the file with the content only when no file bears its name, in one step that only one of
    // several processes wins, and that never shows the name holding the file empty or half-written: the
    // content is written whole under a temporary name beside it, which then gets the name by a hard
    // link, or, on a medium without hard links, by a rename that refuses to replace. Only on a medium
    // that makes neither is the file created under its name (by the creation that fails when the name
    // exists) and written after. Not flushed: for a file that matters only while its writer runs.
    // Existe when the name was taken; Falhou (errno set, nothing left behind) when the folder took no
    // file. `criado` gets the identity of the file made.
    enum class Criacao { Criado, Existe, Falhou };
    Criacao CriarExclusivo(const std::string &caminho, std::string_view conteudo,
                           Identidade *criado = nullptr) const;

    // Gives the file a second name `copia` (replacing what bore that name) without copying its data,
    // so that it needs no room on the disk; on a medium without hard links `copia` becomes a whole
    // copy. False (errno set, `copia` as it was) when it could not.
    bool GuardarCopia(const std::string &arquivo, const std::string &copia) const;

    // Writes a set of files that only make sense together: every file is staged first, and the old
    // files are replaced only once all are whole; should a replacement fail, the ones already made
    // are put back. Each old file keeps a second name until the set is in place, held under the
    // kernel's lock from before it bears that name, so that no clean-up of temporary files takes it
    // meanwhile, however old the file. False when the set was not written (the old set is in place);
    // `falhou` names the file that failed and errno gives the cause. Should the disk then not give an
    // old file its name back, errno is ConjuntoMisturado, `falhou` names that file, which holds its
    // new content, and `guardado` where its old content was kept whole (ExtensaoAnterior), or empty
    // when the disk gave it no name of its own either.
    using Arquivos = std::vector<std::pair<std::string, std::string>>; // path, content
    bool GravarConjunto(const Arquivos &arquivos, std::string &falhou, Ligacao ligacao = Ligacao::Seguir,
                        std::string *guardado = nullptr) const;

    // Flushes the folder `pasta`, so that the names made in it last through a crash; false (errno
    // set) when it could not.
    bool DescarregarPasta(const std::string &pasta) const;

    // Gives the file `de` the name `para` (replacing what bore it) in one step that needs no room on
    // the disk; false (errno set) when it could not.
    bool Renomear(const std::string &de, const std::string &para) const;

    // Moves the file `caminho` out of its name, in one rename, to a free name of the temporary files' form
    // beside it (one that a kill leaves behind goes as theirs do), which `afastado` gets. Of several
    // processes that move one file away, one does and the others find no file (ENOENT). False (errno
    // set) when it could not.
    bool Afastar(const std::string &caminho, std::string &afastado) const;

    // Deletes a file; false when it could not be deleted. A file already gone counts as deleted.
    bool ExcluirArquivo(const std::string &caminho) const;

    // Removes from the folder `pasta` the temporary files that writes of the files named `arquivos`
    // (names in that folder) left when they were stopped half-way (a killed process), so that none is
    // left behind for ever. Nothing else of the folder is touched: only a regular file bearing the
    // program's own temporary name for one of those files, and never one whose kernel's lock is held
    // (a write still running holds its own). On a local disk, where every writer's lock is seen, one
    // that nobody holds goes once it is a minute old; elsewhere (a network share, whose other
    // computers' locks may not be seen), once neither its content nor its name changed for ten
    // minutes. A name of the forms a file's other content is kept under (GuardadoDe) that is only a
    // second name of the file itself, and whose lock nobody holds, goes too: a write killed between
    // making it and its exchange left it (ConfirmarConferindo), and it holds nothing the file does not.
    // Every write does the same for its own file before it makes its temporary file, so a
    // folder the user chose loses nothing but what the program left there itself; this is for the
    // files the program may not write again soon (the data folder's, at the start).
    static void RemoverTemporariosAbandonados(const std::string &pasta,
                                              const std::vector<std::string> &arquivos);
    // Whether `nome` is a name the program gives the temporary file of a write of the file `arquivo`
    // (a name in the same folder).
    static bool TemporarioDe(std::string_view nome, std::string_view arquivo);
    // Whether the file was last written long enough ago that no write still running can own it.
    static bool Abandonado(const std::string &caminho);

    // The cause of a failed write, in Portuguese, from the system's error code.
    static std::string Motivo(int erro);
    // What follows a message of a failed write: " (<file>: <cause>)", or " (<cause>)" without a file.
    static std::string Causa(const std::string &caminho, int erro);

private:
    // Stages the content for the file `destino` (`caminho`, or the file its link names) through the
    // descriptor of its folder; `caminho` is the name the test's simulator is asked about.
    Preparado PrepararNaPasta(const std::string &caminho, const std::string &destino, const Partes &partes,
                              Ligacao ligacao, Descarga descarga) const;

    SimuladorFalha m_simulador; // empty on the real disk
};

} // namespace zirk
