#pragma once

#include "base/files/GravacaoSegura.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/IIteratorIdDeclaracao.h"
#include "store/core/DecStatus.h"
#include "store/core/ReservaDeclaracao.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The index of the declarations: the file of the data folder that lists each declaration's key, CPF,
// name and state, in the order they were made, so that the list of declarations is read without
// opening every declaration. It also lists, never writing them to the file, the declarations whose
// folder holds a DEC file that cannot be read (under their folder's name, with the store's message
// as their name) and those another program's operation holds, which the index may have lost meanwhile.
//
// Its file is written whole and atomically, and only when its content changed: a data folder that
// cannot be written still lists and opens, and a save that leaves the list as it was costs no second
// safe write. Other programs may share the data folder and write the index meanwhile (a receipt
// number, a declaration they created or deleted): every change is made under the index's own lock
// (TravaIndice) on the index as the file holds it just then, read again, so that a program writes its
// own change alone and never gives back what it read earlier; the list and the search read the file
// again too. Errors are ERepositorioXMLError.
//
// An entry may fall behind its declaration's DEC file: the file was written and the index then could not
// be (another program kept the index's lock, the folder took no write). The entry is then taken from the
// DEC file at the next chance: the next change of that entry, or the next reading of the folders (Ler,
// at the start of every program), which finds the mark the declaration's folder holds meanwhile
// (TArqTools::MarcaIndiceAtrasado).
class IndiceDeclaracoes
{
public:
    static constexpr const char *Raiz = "Declaracoes";
    // The most the index file holds: a few hundred bytes a declaration, for tens of thousands of them.
    // A larger file is no index of the program's and is never read whole: it is rebuilt.
    static constexpr size_t TamanhoMaximo = 32 * 1024 * 1024;
    // What the list says after the name of a declaration another program is changing (an operation
    // of its holds the declaration's reserve and lock), whose files may be gone meanwhile.
    static constexpr const char *MarcaEmUso = " (em uso por outro programa)";

    // The index of the data folder `dirDados` (ends in '/'), written on `disco` with its entries in the
    // namespace `uri`. `retomadas` are what the start did with the interrupted operations, which the
    // list reads for those another program holds; both outlive the index.
    IndiceDeclaracoes(std::string dirDados, const GravacaoSegura &disco, std::string uri,
                      const std::vector<ReservaDeclaracao::Retomada> &retomadas);
    IndiceDeclaracoes(const IndiceDeclaracoes &) = delete;
    IndiceDeclaracoes &operator=(const IndiceDeclaracoes &) = delete;

    // The index file loaded (CarregarSobATrava), or rebuilt when it is missing or cannot be read;
    // under the index's lock, as every change below, and so are the declaration folders listed
    // (TArqTools::ListarDeclaracoes): a folder listed before the lock could miss a declaration that
    // another program creates and indexes meanwhile, whose entry the load would then drop. What stands
    // in the file's place and is no file (a folder, a link, a FIFO, a device) raises, as a read, and
    // is never replaced.
    void Ler();
    // A new index from the DEC files of the declaration folders; one report per file, in their order.
    std::vector<DecStatus> Reconstruir();
    // Each change below is made on the index file as it stands (Reler), and written.
    // Removes the first entry of the key and writes the index; false (nothing written) when none.
    bool Remover(const IdDeclaracao &id);
    // Appends an entry for the key and writes the index. Both raise for a key that cannot name a
    // folder (TArqTools::ExigirChaveValida), before anything changes.
    void Adicionar(const IdDeclaracao &id);
    // Replaces the first entry of the key in its place, or appends one; writes the index. With
    // GravacaoSegura::Espera::Nenhuma a lock another program holds is not waited for: false, nothing
    // changed.
    bool Atualizar(const IdDeclaracao &id, GravacaoSegura::Espera espera = GravacaoSegura::Espera::Prazo);
    // Before the declaration's DEC file takes `id` as its key: when the index lists the key's entry
    // otherwise (or may: this program keeps it behind, AnotarAtrasada), the declaration's folder is marked
    // and the mark flushed to the disk, so that a stop anywhere between that file and the index update
    // (Atualizar, which takes the mark away) has the next reading of the folders take the entry from the
    // DEC file: the index never keeps a value that file no longer holds. Nothing when the index lists
    // the entry as `id` has it, or lists none (a folder the index leaves out is indexed from its DEC file).
    // Raises, nothing written, when the mark cannot be made, errno kept.
    void PrepararAtualizacao(const IdDeclaracao &id) const;
    // The key's entry is behind its DEC file (an update of it failed after that file was written): this
    // program lists it as `id` from now on, whatever the index file holds, and the declaration's folder
    // is marked, so that the next reading of the folders, here or in another program, takes the entry
    // from the file.
    void AnotarAtrasada(const IdDeclaracao &id);
    bool Atrasada(const std::string &chave) const { return m_atrasadas.count(chave) > 0; }
    // Writes the index as Ler makes it, when the file could not be written when last asked
    // (CausaSemGravar): nothing otherwise. Raises when it still cannot be written, errno kept.
    void PorEmDia();
    // The declaration is no longer listed as damaged (deleted, or written whole again).
    void EsquecerDanificada(const IdDeclaracao &id);
    // The undoing of an operation over the key (ReservaDeclaracao::DevolucaoIndice): its entry as the
    // index file `anterior` held it before the operation (that file's second name in the reserve;
    // empty when there was no index), put in the index as it stands now, under the index's lock, in
    // place of the entry the operation left, where it stood among the entries `anterior` held (before the
    // first of those after it that the index still lists); no entry when `anterior` lists none. Every
    // other entry
    // stays as the index holds it: what another program changed meanwhile (a receipt, a declaration
    // made or deleted) is kept. Nothing when the index cannot be read now: the next reading of the
    // folders (Ler) makes it from the declaration files.
    void DevolverEntrada(const std::string &chave, const std::string &anterior);
    // Why the index could not be written when it was last written (errno), at the start or since (the
    // declarations listed from memory); 0 when it could, or needed no write.
    int CausaSemGravar() const { return m_causaSemGravar; }

    // New key objects read from the index, in its order (entries without a key are left out), then
    // the damaged declarations and those another program's operation holds (their names marked with
    // MarcaEmUso).
    std::shared_ptr<IIteratorIdDeclaracao> Listar() const;
    // A new key object for the first entry with that key; nullptr when there is none.
    IdDeclaracaoPtr Buscar(const std::string &chave) const;

private:
    // Keeps the first entry of each declaration folder that holds its DEC file (taken again from that
    // file when it is behind it: the folder marked, or AnotarAtrasada here), drops everything
    // else, then appends an entry for each folder left out, and writes the index. Every folder whose
    // DEC file loads is listed under its folder's name: the other fields come from the IdDeclaracao
    // of its DEC root (empty when it has none), whatever key that element names. A folder left out
    // whose DEC file does not load is listed (never written to the index) as damaged.
    // `pastas` are the declaration folders, as TArqTools::ListarDeclaracoes gives them. Under the
    // index's lock, as Reconstruir's own work.
    // `gravado` is the index file's bytes as read.
    void CarregarSobATrava(const std::vector<std::string> &pastas, std::string gravado);
    // Writes the index file when the index document has content and it changed; raises when it
    // cannot, errno kept, and keeps the cause (CausaSemGravar) until a write goes through.
    void Salvar();
    // The same for the reading of the folders, which a folder that takes no write does not stop: the
    // cause is kept (CausaSemGravar).
    void SalvarAoLer();
    std::vector<DecStatus> ReconstruirSobATrava(const std::vector<std::string> &pastas);
    // The entries of the index file as it stands now (the first of each key), when it changed since
    // last read or written here; a file gone or damaged meanwhile leaves what this program knows, and
    // gives false.
    bool Reler() const;
    // The first entry of the key in the index file `arquivo`, and the keys of the entries after it in
    // that file (`seguintes`); nullptr when it lists none or cannot be read.
    IdDeclaracaoPtr EntradaDoArquivo(const std::string &arquivo, const std::string &chave,
                                     std::vector<std::string> &seguintes) const;
    // Whether the index, as this program last read it, lists the key's entry with other values than `id`.
    bool ListaDeOutroModo(const IdDeclaracao &id) const;
    // The entries of the keys taken again from their DEC files are in the index file now: their marks go.
    void EsquecerAtrasadas(const std::vector<std::string> &chaves);
    // The entry of the key in what this program knows of the index replaced by `id` in its place; when
    // the index lists none, `id` appended (`anexar`) or nothing.
    void PorEntrada(const IdDeclaracao &id, bool anexar) const;
    // The listing of a declaration folder whose DEC file cannot be read, with the store's message.
    void AnotarDanificada(const std::string &pasta, const std::exception &falha);
    // Lists, among those that cannot be opened, each declaration whose interrupted-looking operation the
    // start left to the live program that holds it, when the index does not list it: its entry as the
    // reserve keeps it, or its key alone, the name marked as in use.
    void AnotarEmUso();
    // The index entry of the declaration in folder `pasta`: the key of its DEC file, or the folder's
    // name alone. Raises the DEC messages when the file does not load.
    IdDeclaracao LerEntradaDaPasta(const std::string &pasta) const;
    pugi::xml_node RaizGarantida();
    pugi::xml_node BuscarEntrada(const std::string &chave) const;
    // An index entry is an element IdDeclaracao in the store's namespace (by URI, whatever its
    // prefix); reading, listing and finding all go by this one test.
    bool EhEntrada(pugi::xml_node no) const;
    // The key of an entry; nullptr for a node that is not an entry or has no key.
    IdDeclaracaoPtr LerEntrada(pugi::xml_node no) const;
    void AnexarEntrada(const IdDeclaracao &id);
    void AnexarEntrada(pugi::xml_document &documento, const IdDeclaracao &id) const;

    std::string m_dirDados;
    const GravacaoSegura &m_disco;
    std::string m_uri;
    const std::vector<ReservaDeclaracao::Retomada> &m_retomadas;
    std::string m_caminho;
    // What this program knows of the index file, read again at every change, list and search.
    mutable pugi::xml_document m_documento;
    mutable std::string m_noDisco; // the index file's bytes as last read or written
    std::vector<IdDeclaracao> m_danificadas; // listed, never written to the index
    int m_causaSemGravar = 0;
    // Each key whose entry is behind its DEC file, with the entry it has there (AnotarAtrasada).
    std::map<std::string, IdDeclaracao> m_atrasadas;
};

} // namespace zirk
