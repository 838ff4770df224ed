#pragma once

#include "base/files/GravacaoSegura.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastrosDeclaracao.h"
#include "model/declaration/IRepositorioDeclaracao.h"
#include "store/core/ArquivoIntegrado.h"
#include "store/core/CacheRepositorios.h"
#include "store/core/ColecaoIdDeclaracoes.h"
#include "store/core/DecStatus.h"
#include "store/core/DocumentosDeclaracao.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/core/IndiceDeclaracoes.h"
#include "store/core/ReservaDeclaracao.h"
#include "store/core/TravaDeclaracao.h"
#include "store/core/TravasDoRepositorio.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The declaration store: one object for the whole run. It keeps in memory the documents of at most
// one declaration (the current one, DocumentosDeclaracao) and the index of all declarations
// (IndiceDeclaracoes), and records for each cache kind which declaration's data the repository of that
// kind holds (CacheRepositorios). It keeps copies of the keys it is given and compares keys by their
// IDDeclaracao text; the open declaration has one key object, the store's, which its declaration
// object refers to and which a save of the declaration writes. The declaration open, and the one a
// running operation keeps aside, are locked against other programs (TravasDoRepositorio).
//
// It is also where whole declarations are kept (IRepositorioDeclaracao): it builds the declaration
// object of the current declaration from its DadosDeclaracao element, creates the files of a new one,
// and lists, copies and deletes declarations. Moving to another declaration always writes the
// documents of the current one first, so nothing changed and not yet saved is lost.
class RepositorioZirkXML : public IRepositorioZirkXML, public IRepositorioDeclaracao
{
public:
    static constexpr const char *NamespaceURI = "urn:zirk2007:declaracao";
    // The most the index file holds (IndiceDeclaracoes::TamanhoMaximo).
    static constexpr size_t TamanhoMaximoIndice = IndiceDeclaracoes::TamanhoMaximo;
    // The start's words on an operation that had been interrupted (AvisosDeInicio): the declaration
    // as its index entry names it. A reserve is made by a restore, an import and a write for delivery
    // alike, and its record does not say which, so the words name the three.
    static constexpr const char *AvisoDesfeita
        = "Uma operação sobre a declaração de %s (restauração de cópia, importação ou gravação para "
          "entrega) foi interrompida; a declaração anterior foi mantida.";
    static constexpr const char *AvisoDesfeitaNova
        = "Uma operação sobre a declaração %s (restauração de cópia ou importação) foi interrompida; a "
          "declaração, que não existia antes, foi retirada.";
    static constexpr const char *AvisoNaoDesfeita
        = "Uma operação sobre a declaração de %s (restauração de cópia, importação ou gravação para "
          "entrega) foi interrompida e não pôde ser desfeita (%s). Essa declaração não pode ser aberta, "
          "gravada nem excluída até que o programa, aberto novamente, consiga desfazê-la; as outras "
          "podem ser usadas.";
    // A declaration opened where its lock could not be written (a full disk, a read-only folder).
    static constexpr const char *AvisoSemBloqueio
        = "A declaração foi aberta sem o bloqueio contra outros programas: o arquivo %s não pôde ser "
          "gravado%s. Enquanto o bloqueio não puder ser gravado, nada do que for digitado nela será "
          "gravado.";
    // The index that a data folder would not take at the start (read-only, full): the list comes from
    // the declarations' own files, in memory.
    static constexpr const char *AvisoIndiceNaoGravado
        = "O índice das declarações (%s) não pôde ser gravado. As declarações da pasta de dados são "
          "listadas a partir dos seus próprios arquivos e podem ser abertas, mas nada do que for digitado "
          "nelas será gravado enquanto a pasta não puder ser gravada.";
    // A declaration's folder on a medium that neither exchanges two names in one step nor carries the
    // kernel's locks to other computers (a FUSE share): told when the declaration is opened, before its
    // first save.
    static constexpr const char *AvisoSemProtecao
        = "A pasta da declaração (%s) está num disco que não troca dois arquivos de lugar de uma só vez nem "
          "leva os bloqueios de arquivos aos outros computadores (uma pasta de rede, por exemplo). O "
          "bloqueio da declaração continua impedindo que outro programa a abra enquanto ela estiver aberta "
          "aqui; mas, se esse bloqueio for apagado e outro programa gravar a declaração no mesmo instante "
          "em que este a grava, uma das duas gravações pode se perder sem que nenhum dos programas o "
          "perceba.";
    static constexpr const char *AvisoPastaLigacao
        = "A pasta %s, na pasta de dados, é uma ligação simbólica para outro lugar. O programa não lê nem "
          "grava através dela: ela foi deixada como está e não é listada entre as declarações.";

    // Removes what killed writes left beside the files (TArqTools::RemoverTemporariosInterrompidos),
    // undoes or finishes the operations that were interrupted (ReservaDeclaracao::Retomar: a reserve
    // that cannot be put back holds back its own declaration only, and AvisosDeInicio tells it), removes
    // what creations stopped half-way left (TArqTools::RemoverRestosInterrompidos), loads the index and
    // reconciles it with the declaration folders (an entry behind its declaration's file taken from that
    // file); when the index file is missing or cannot be read, rebuilds it from the declaration files.
    // An index the folder will not take (read-only, full) is kept in memory, and AvisosDeInicio says so;
    // the start raises only for what stands in the index's place and is no file, and for an index that
    // another program keeps locked (TravaIndice). The data folder (ends in '/') is the one the
    // composition root takes from the settings; `registrarFalha` writes a failure the store stops, where
    // no one is told, to the program's log (none: the failure goes unrecorded). Every file of the store is
    // written on the disk `disco`.
    explicit RepositorioZirkXML(std::string dirDados, RegistroFalha registrarFalha = {},
                                GravacaoSegura disco = {});
    // Closes the current declaration without writing anything.
    ~RepositorioZirkXML() override;
    RepositorioZirkXML(const RepositorioZirkXML &) = delete;
    RepositorioZirkXML &operator=(const RepositorioZirkXML &) = delete;

    void RegistrarFalha(const std::string &texto) const override
    {
        if (m_registrarFalha)
            m_registrarFalha(texto);
    }
    bool EhDeclaracaoCorrente(const IdDeclaracao &id) const override;
    // Writes the documents of the current declaration, then loads the three files of the new one
    // (GC, VC, DEC). A missing file raises before anything is loaded, and the previous declaration
    // stays current. A file that fails to load leaves the store closed, its documents empty.
    void AbrirDeclaracao(const IdDeclaracao &id) override;

    // ---- the integrated export file: the three documents of one declaration under REPOSITORIOS
    // Writes the export file of the declaration, with what its documents hold in memory.
    void ExportarArquivoIntegrado(const IdDeclaracao &id, const std::string &arquivo) override;
    // Loads an export file and returns the key it names. A key that could not name a folder of its
    // own is refused, and the file is not kept, so that no import can follow.
    IdDeclaracaoPtr LerIdArquivoIntegrado(const std::string &arquivo) override;
    // Writes the three files of the key from the export file last loaded; the index is not changed.
    // The current declaration is written and closed first: the imported content never reaches it.
    void ImportarArquivoIntegrado(const IdDeclaracao &id) override;

    pugi::xml_document &GetDocumentoDeclaracao() override
    {
        return m_documentos.Documento(DocumentosDeclaracao::Parte::Declaracao);
    }
    pugi::xml_document &GetDocumentoGanhosCapital() override
    {
        return m_documentos.Documento(DocumentosDeclaracao::Parte::GanhosCapital);
    }
    pugi::xml_document &GetDocumentoVariacaoCambial() override
    {
        return m_documentos.Documento(DocumentosDeclaracao::Parte::VariacaoCambial);
    }
    const std::string &GetNamespaceURI() const override { return m_namespaceURI; }

    // The pointers stay valid until the current declaration or the slot changes.
    const IdDeclaracao *GetDeclaracaoCorrente() const override;
    const IdDeclaracao *GetCache(int tipo) const override;
    void SetCache(const IdDeclaracao *id, int tipo) override;

    void SalvarArquivoDeclaracao() override;
    void SalvarArquivoGanhosCapital() override;
    void SalvarArquivoVariacaoCambial() override;

    // No current declaration and every cache slot empty; the documents keep their content and paths,
    // and the next opening of another declaration does not write them.
    void FecharDeclaracao();
    // No current declaration and every cache slot empty: every repository reloads on its next access,
    // and the declaration object is dropped.
    void LimparCache() override;

    // ---- whole declarations
    // Writes the declaration object's data and key into the DEC file and the index. The key given is
    // taken first into the declaration's own key object (when it is another object), so that what the
    // caller changed in its key is what is written. Code that changes the key through the declaration
    // object (SetGerada, SetRetificadora) saves with that object, Declaracao::GetIdDeclaracao. An index
    // that cannot follow the DEC file once it is written leaves the declaration open: its entry is taken
    // from the file at the next chance, and the person is told once (ERepositorio::Efeito::Gravada).
    void SalvarDeclaracao(const IdDeclaracao &id) override;
    // Whether the three files open; leaves no declaration current (the current one written first).
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override;
    // The declaration object, read from the DEC file, or created with a new file set when the key
    // has no DEC file (a GC or VC file left by a creation that stopped half-way is replaced). Never returns
    // nullptr: a declaration that cannot be read raises ERepositorioXMLError, and existing files are never
    // written over with an empty declaration. The object belongs to the store and is dropped when the store
    // moves to another declaration or is closed; its key is the store's current key, so that what it changes
    // there is saved. A declaration read from its file is identified and modelled by the key given, and keeps
    // the name, the rectifying answer, the receipt and Gerada that its file holds.
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) override;
    // Copies the three files and writes the target's identifier into the key of its copied DEC file;
    // the copy keeps the source's other key fields.
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) override;
    // Removes the declaration document, then the index entry (writing the index only when there was
    // one), then the other files and the folder. Raises ERepositorioXMLError naming a file that
    // stays: the declaration document (nothing else changed, the declaration is still whole and
    // listed) or a demonstrative (the declaration is gone and unlisted).
    void ExcluirDeclaracao(const IdDeclaracao &id) override;

    // ---- the way back of an operation that replaces a declaration's files (ReservaDeclaracao)
    // Takes the declaration's lock and keeps the key's files and the index aside, as they are on disk
    // (the current declaration stays open, unwritten); raises, changing nothing, when another
    // program has the declaration open or the reserve cannot be made. The lock is held until the
    // reserve is gone.
    void ReservarDeclaracao(const IdDeclaracao &id) override;
    void VerificarSubstituicao(const IdDeclaracao &id) override;
    // The operation's files stay; raises when it cannot be made final (it can then be undone).
    void ConfirmarReserva(const IdDeclaracao &id) override;
    // The key's files and its index entry as they were (the other entries as the index holds them
    // now); the store forgets every cached part and reads the index again. Raises naming a file that
    // could not be put back: the lock stays with this program while it runs, and the next start puts
    // the files back.
    void DesfazerReserva(const IdDeclaracao &id) override;
    // What the start did with the operations that had been interrupted, one message a declaration,
    // for the user; empty when there was nothing to tell.
    std::vector<std::string> AvisosDeInicio() const override;
    // AvisoSemBloqueio, with the lock's file and the cause, while the current declaration `id` is open
    // without its lock; otherwise AvisoSemProtecao where its folder's medium leaves a save open to
    // another program's in the same moment (GravacaoSegura::ProtecaoDe, tried in the folder).
    std::string AvisoDeAbertura(const IdDeclaracao &id) const override;

    void SetCadastros(const CadastrosDeclaracao &cadastros) override { m_cadastros = &cadastros; }

    // One save of several files (GravacaoDeclaracao): the declaration's lock and files, and an index that
    // could not be written, are proven before its first write and not again until it ends; a refusal
    // met after some of its files were written names them. The store's own saves of several files (a
    // declaration's values and its index entry, its three documents as it closes) are each one.
    void IniciarGravacao() override { ++m_gravacoes; }
    void TerminarGravacao() override;

    // ---- the index: each as IndiceDeclaracoes says of its own
    // A new index from the DEC files of every declaration folder; one report per file, in their order.
    std::vector<DecStatus> ReconstruirIndice() { return m_indice.Reconstruir(); }
    bool RemoverDoIndice(const IdDeclaracao &id) { return m_indice.Remover(id); }
    void AdicionarAoIndice(const IdDeclaracao &id) { m_indice.Adicionar(id); }
    void AtualizarNoIndice(const IdDeclaracao &id) { m_indice.Atualizar(id); }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override { return m_indice.Listar(); }
    IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) override { return m_indice.Buscar(chave); }

private:
    // Writes the three documents of the current declaration (nothing when none is current).
    void GravarCorrente();
    // The folder of a declaration, without the final '/'.
    std::string PastaDe(const IdDeclaracao &id) const;
    // Raises DeclaracaoRetida when the key has a reserve left by an operation that is not this
    // store's own running one: the declaration is half-way between two states.
    void RecusarRetida(const IdDeclaracao &id) const;
    // Reads the declaration object of the key's files; raises when they cannot be read.
    void CarregarDeclaracao(const IdDeclaracao &id);
    // Makes and writes the file set of a new declaration and its index entry.
    void CriarDeclaracao(const IdDeclaracao &id);
    // The declaration object is held for this key.
    bool TemDeclaracaoDe(const IdDeclaracao &id) const;
    void DescartarDeclaracao();
    // The content of a copied DEC file with the target's identifier in the key of its IdDeclaracao element.
    std::string RenomearCopia(const std::string &dec, const IdDeclaracao &destino) const;
    // Deletes a file of a declaration (nothing for an empty path); raises naming it when it stays.
    void ExcluirArquivo(const std::string &caminho) const;
    // How an operation's undoing puts back the declaration's own index entry: through the index.
    ReservaDeclaracao::DevolucaoIndice DevolucaoIndice();
    // Writes a document of the current declaration once its lock and its files are proven
    // (ProvarParaGravar); nothing when none is current or the document is not one to write.
    void SalvarDocumento(DocumentosDeclaracao::Parte parte);
    // One write of the save under way. A write that fails once others of the same save went through
    // leaves the declaration open with what was typed, whatever failed (another program's file, the
    // disk): its message says which files hold this save already (ERepositorioXMLError::RecusarEmParte),
    // and the person may save again.
    void EscreverNaGravacao(const std::function<void()> &escrever) const;
    // Before the DEC file takes the key `id`: the mark that has a stop before the index follows it
    // mended at the next start (IndiceDeclaracoes::PrepararAtualizacao), once the save is proven.
    void PrepararIndice(const IdDeclaracao &id);
    // What a save proves before its first write, once for all its files: the declaration's lock and
    // files (TravasDoRepositorio::ExigirParaGravar), and an index the folder would not take, which is
    // written first (IndiceDeclaracoes::PorEmDia): while it cannot be, nothing is written, the save
    // refused before anything changes.
    void ProvarParaGravar();
    // The index entry of the open declaration, after its DEC file was written (SalvarDeclaracao).
    void AtualizarIndice(const IdDeclaracao &id);

    std::string m_dirDados;
    RegistroFalha m_registrarFalha;
    GravacaoSegura m_disco;
    std::string m_namespaceURI;
    // Before the index, which lists the declarations another program's operation holds.
    std::vector<ReservaDeclaracao::Retomada> m_retomadas; // what the start did
    std::vector<std::string> m_pastasLigacao; // key folders that are links, left alone
    DocumentosDeclaracao m_documentos;
    ArquivoIntegrado m_integrado;
    IndiceDeclaracoes m_indice;
    TravasDoRepositorio m_travas;
    CacheRepositorios m_cache;
    std::optional<IdDeclaracao> m_corrente;
    std::unique_ptr<Declaracao> m_declaracao;
    // Not owned: the set holds the registries, which hold this store.
    const CadastrosDeclaracao *m_cadastros = nullptr;
    // The save of several files under way (IniciarGravacao): how deep, the key whose files it proved,
    // and the files it wrote.
    int m_gravacoes = 0;
    std::string m_provadaPara;
    std::vector<std::string> m_gravados;
};

} // namespace zirk
