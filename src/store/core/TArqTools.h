#pragma once

#include "model/common/IdDeclaracao.h"

#include <functional>
#include <string>
#include <vector>

namespace zirk {

class GravacaoSegura;

using ListaStr = std::vector<std::string>;

// Files and folders of the declaration store, under a data folder D (ending in '/'; the settings'
// folder unless the caller names one, as the store does with the folder it was given): the index D +
// "declaracoes.xml" and, for the key k of each declaration, the folder D + k holding "DEC" + k + ".xml", "GC"
// + k + ".xml" and "VC" + k + ".xml". Also the paths of the reference-table files and the probes of a
// removable medium that the delivery side makes before it writes. Only the copy of a declaration raises.
class TArqTools
{
public:
    // The keys k whose folder D + k holds its DEC file, sorted by name so that the order does not
    // depend on the file system. Whatever stands in the DEC file's place counts: one that is no regular
    // file is listed, to be refused by name when it is read, never passed over in silence.
    static ListaStr ListarDeclaracoes(const std::string &dirDados);
    // Of the key folders given, those that hold their DEC file, in the same order.
    static ListaStr ComDeclaracao(const ListaStr &pastas, const std::string &dirDados);

    // What the start-up needs of the data folder, read in one listing: the folders whose names are
    // keys, sorted by name. A symbolic link with a key's name is no declaration folder: the program
    // never reads or writes through it, and tells.
    struct ConteudoDados
    {
        ListaStr pastas;
        ListaStr ligacoes;
        // Whether the folder holds a name of the index's temporary files: only then is it listed again
        // for those a killed write left.
        bool temporariosDoIndice = false;
    };
    static ConteudoDados LerPastaDados(const std::string &dirDados);
    // Makes the folder `relativa` ("<key>" or "<key>/.reserva") of the data folder, each level that is
    // missing; a symbolic link at any level below the data folder is left alone and refused (ELOOP),
    // so nothing is ever made through it. False with `erro` set when the folder is not there.
    static bool CriarPasta(const std::string &dirDados, const std::string &relativa, std::error_code &erro);
    // Whether the key's folder is a symbolic link: it holds no declaration of this data folder, and
    // nothing is read, written or deleted through it.
    static bool PastaEhLigacao(const std::string &chave, const std::string &dirDados);
    // The same search, giving the DEC paths.
    static ListaStr ListarArquivosDeclaracao(const std::string &dirDados);

    // The paths are built whether or not the files exist; the "Existente" forms give an empty text
    // for a missing file (and for a key that cannot name a folder).
    static std::string ObterNomeArquivoDeclaracao(const IdDeclaracao &id, const std::string &dirDados);
    static std::string ObterArquivoDeclaracaoExistente(const IdDeclaracao &id, const std::string &dirDados);
    static std::string ObterNomeArquivoGanhosCapital(const IdDeclaracao &id, const std::string &dirDados);
    static std::string ObterArquivoGanhosCapitalExistente(const IdDeclaracao &id,
                                                          const std::string &dirDados);
    static std::string ObterNomeArquivoVariacaoCambial(const IdDeclaracao &id, const std::string &dirDados);
    static std::string ObterArquivoVariacaoCambialExistente(const IdDeclaracao &id,
                                                            const std::string &dirDados);
    static std::string ObterNomeArquivoIndice(const std::string &dirDados);
    // The three files of the key as the "Existente" forms give them, its folder looked at once.
    struct ArquivosDeclaracao
    {
        std::string declaracao, ganhosCapital, variacaoCambial;
        bool Completos() const
        {
            return !declaracao.empty() && !ganhosCapital.empty() && !variacaoCambial.empty();
        }
    };
    static ArquivosDeclaracao ObterArquivosExistentes(const IdDeclaracao &id, const std::string &dirDados);

    // A key names a folder of D and its files, and may come from a file of another program: it is
    // letters, digits, '_' and '-' (a CPF is digits), never beginning with '-', so that it is one
    // plain path component that no shell or file system reads otherwise; and short enough that
    // every file the store makes for it, temporary names included, fits in a file name.
    static bool ChaveValida(const std::string &chave);
    // Raises ERepositorioXMLError when the key cannot name a folder of its own (ChaveValida).
    static void ExigirChaveValida(const IdDeclaracao &id);
    // NAME_MAX less the longest file of a key: "." + "DEC" + key + ".xml" + ".zirk-XXXXXX".
    static constexpr size_t TamanhoMaximoChave = 255 - 20;

    // The start-up clean-up of what stopped half-way: the temporary files of killed writes of the
    // index and of each declaration's files (its documents, its lock and its mark), with the names a
    // killed save made to keep another's file (RemoverTemporariosInterrompidos), and the
    // files of a creation interrupted before its DEC file (they are removed, with their folder when
    // it is left empty, and their keys returned). Only what is old enough to belong to no running write.
    // This and the functions below that delete or write do so on the disk `disco`.
    static ListaStr RemoverRestosInterrompidos(const GravacaoSegura &disco, const std::string &dirDados);
    // The first part alone, over a listing already read (LerPastaDados): before an interrupted
    // operation is undone, which may put back the file a killed save's name for another's file is still
    // a second name of (GravacaoSegura::RemoverTemporariosAbandonados).
    static void RemoverTemporariosInterrompidos(const std::string &dirDados, const ConteudoDados &conteudo);
    // The second part alone, over a listing already read and those of its folders that hold their DEC
    // file (ComDeclaracao over it).
    static ListaStr RemoverRestosInterrompidos(const GravacaoSegura &disco, const std::string &dirDados,
                                               const ConteudoDados &conteudo, const ListaStr &comDeclaracao);

    // Deletes the three documents that exist and what the store kept beside them (each document's other
    // content kept under a name of its own, GravacaoSegura::GuardadoDe, and the mark of an index behind),
    // then the folder when it is left empty (a folder with other files stays): a declaration made again
    // under the key finds nothing of the one deleted. Nothing for a key that is not valid.
    static void ExcluirArquivosDeclaracao(const GravacaoSegura &disco, const IdDeclaracao &id,
                                          const std::string &dirDados);
    // The mark a declaration's folder holds while the index's entry of its declaration may be behind its
    // DEC file (made before a save changes that file's key, kept when the index update then fails): the
    // next reading of the folders takes that entry from the DEC file (IndiceDeclaracoes), and the mark
    // goes once the index holds it. Only the store's own empty file of that name is a mark.
    static constexpr const char *MarcaIndiceAtrasado = ".indice-atrasado";
    static std::string ObterNomeMarcaIndice(const std::string &chave, const std::string &dirDados);
    static bool IndiceAtrasado(const std::string &chave, const std::string &dirDados);
    // The mark made, or found, and its name flushed to the disk with the folder, so that it lasts through
    // a crash; false (errno set) when it does not stand.
    static bool MarcarIndiceAtrasado(const GravacaoSegura &disco, const std::string &chave,
                                     const std::string &dirDados);
    static void DesmarcarIndiceAtrasado(const GravacaoSegura &disco, const std::string &chave,
                                        const std::string &dirDados);

    // Creates the target folder when missing and copies DEC, GC and VC of the source that exist to
    // the files named for the target, as one set: every file is written whole under a temporary
    // name before any target file is replaced. The DEC content passes through `ajustarDEC` when one
    // is given. Nothing when either key is not valid or the source has no DEC file; a folder that
    // cannot be made or a file that cannot be copied raises ERepositorioXMLError with that file's
    // name and the cause, and the target's files all stay as they were.
    using AjusteDEC = std::function<std::string(const std::string &)>;
    // What a set of files whose old file the disk would not give back tells (GravacaoSegura::
    // ConjuntoMisturado): the file, which holds its new content, and where its old one is (`guardado`,
    // empty when nowhere).
    static std::string ConjuntoMisturado(const std::string &arquivo, const std::string &guardado);
    static void CopiarArquivosDeclaracao(const GravacaoSegura &disco, const IdDeclaracao &origem,
                                         const IdDeclaracao &destino, const std::string &dirDados,
                                         const AjusteDEC &ajustarDEC = {});

    // A folder stands for a drive. True when the total size of its file system can be read; else
    // sounds the caller's beep (the window's; none is silent) and returns false.
    static bool UnidadePronta(const std::string &pasta, const std::function<void()> &bipe = {});
    // Creates the file and, when that works, closes and deletes it. Returns true WHEN THE CREATION
    // FAILED, with the system's error in `codigo` (3 when the folder does not exist); false and 0
    // when it worked. A file that already exists is only opened for writing, never deleted.
    static bool TestarGravacao(const std::string &caminhoArquivo, int &codigo);
    // True when the free space equals the total size, and also when the sizes cannot be read.
    static bool DiscoVazio(const std::string &pasta);

    // The path of a reference-table file: the tables folder, the table's name and ".txt".
    static std::string ObterNomeArquivoTabela(const std::string &pastaTabelas, int numero);

    // The code TestarGravacao gives when the folder of the file does not exist.
    static constexpr int CodigoCaminhoNaoEncontrado = 3;
};

} // namespace zirk
