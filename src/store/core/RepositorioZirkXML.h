#pragma once

#include "model/common/IdDeclaracao.h"
#include "store/core/ColecaoIdDeclaracoes.h"
#include "store/core/DecStatus.h"
#include "store/core/IRepositorioZirkXML.h"

#include <pugixml.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The five documents of the store.
struct TDataModuleRepositorio
{
    pugi::xml_document cacheDeclaracao; // DEC of the current declaration
    pugi::xml_document cacheGanhoCapital; // GC
    pugi::xml_document cacheVariacaoCambial; // VC
    pugi::xml_document cacheIdDeclaracoes; // the index
    pugi::xml_document cacheIntegrador; // the integrated export file while it is written or read
};

// The declaration store: one object for the whole run. It keeps in memory the documents of at most
// one declaration (the current one) and the index of all declarations, and records for each cache
// kind which declaration's data the repository of that kind holds. It keeps copies of the keys it
// is given and compares keys by their IDDeclaracao text. Every document is written whole and
// atomically: a failed write leaves the previous file as it was.
class RepositorioZirkXML : public IRepositorioZirkXML
{
public:
    static constexpr const char *NamespaceURI = "urn:zirk2007:declaracao";
    static constexpr const char *RaizDeclaracao = "Declaracao";
    static constexpr const char *RaizGanhosCapital = "GanhosCapital";
    static constexpr const char *RaizVariacaoCambial = "VariacaoCambial";
    static constexpr const char *RaizIndice = "Declaracoes";

    // Loads the index and reconciles it with the declaration folders; when the index file is
    // missing or cannot be read, rebuilds it from the declaration files. Raises only when the
    // index file cannot be written. The data folder (ending in '/') is the settings' one unless the
    // caller names it: the composition root hands it over, so that nothing below reads the settings.
    RepositorioZirkXML();
    explicit RepositorioZirkXML(std::string dirDados);
    // Closes the current declaration without writing anything.
    ~RepositorioZirkXML() override;
    RepositorioZirkXML(const RepositorioZirkXML &) = delete;
    RepositorioZirkXML &operator=(const RepositorioZirkXML &) = delete;

    bool EhDeclaracaoCorrente(const IdDeclaracao &id) const override;
    // Writes the documents of the current declaration, then loads the three files of the new one
    // (GC, VC, DEC). A missing file raises before anything is loaded, and the previous declaration
    // stays current. A file that fails to load leaves the store closed, its documents empty.
    void AbrirDeclaracao(const IdDeclaracao &id) override;

    // Not available yet: raise ERepositorioXMLError.
    void ExportarArquivoIntegrado(const IdDeclaracao &id, const std::string &arquivo) override;
    void ImportarArquivoIntegrado(const IdDeclaracao &id) override;
    IdDeclaracaoPtr LerIdArquivoIntegrado(const std::string &arquivo) override;

    pugi::xml_document &GetDocumentoDeclaracao() override { return m_documentos->cacheDeclaracao; }
    pugi::xml_document &GetDocumentoGanhosCapital() override { return m_documentos->cacheGanhoCapital; }
    pugi::xml_document &GetDocumentoVariacaoCambial() override { return m_documentos->cacheVariacaoCambial; }
    const std::string &GetNamespaceURI() const override { return m_namespaceURI; }
    const std::string &GetDirDados() const { return m_dirDados; }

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
    // No current declaration and every cache slot empty: every repository reloads on its next access.
    void LimparCache();

    // ---- the index
    // Keeps the first entry of each declaration folder that holds its DEC file, drops everything
    // else, then appends an entry for each folder left out, and writes the index. Every folder whose
    // DEC file loads is listed under its folder's name: the other fields come from the IdDeclaracao
    // of its DEC root (empty when it has none), whatever key that element names.
    void CarregarIndice();
    // A new index from the DEC files; one report per file, in the order of the listing.
    std::vector<DecStatus> ReconstruirIndice();
    // Writes the index file when the index document has content.
    void SalvarIndice();
    // Removes the first entry of the key and writes the index; false (nothing written) when none.
    bool RemoverDoIndice(const IdDeclaracao &id);
    // Appends an entry for the key and writes the index. Both raise ERepositorioXMLError for a key
    // that cannot name a folder (ValidarChave), before anything changes.
    void AdicionarAoIndice(const IdDeclaracao &id);
    // Replaces the first entry of the key in its place, or appends one; writes the index.
    void AtualizarNoIndice(const IdDeclaracao &id);
    // New key objects read from the index, in its order (entries without a key are left out).
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() const;
    // A new key object for the first entry with that key; nullptr when there is none.
    IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) const;

    // Raises ERepositorioXMLError when the key cannot name a folder of its own (TArqTools::ChaveValida).
    static void ValidarChave(const IdDeclaracao &id);

private:
    void SalvarDocumento(const pugi::xml_document &documento, const std::string &caminho,
                         const char *mensagem);
    pugi::xml_node RaizIndiceGarantida();
    pugi::xml_node BuscarEntrada(const std::string &chave) const;
    // An index entry is an element IdDeclaracao in the store's namespace (by URI, whatever its
    // prefix); reading, listing and finding all go by this one test.
    bool EhEntrada(pugi::xml_node no) const;
    // The key of an entry; nullptr for a node that is not an entry or has no key.
    IdDeclaracaoPtr LerEntrada(pugi::xml_node no) const;
    void AnexarEntrada(const IdDeclaracao &id);

    std::unique_ptr<TDataModuleRepositorio> m_documentos;
    std::string m_dirDados;
    std::string m_caminhoIndice;
    std::string m_caminhoDeclaracao;
    std::string m_caminhoGanhosCapital;
    std::string m_caminhoVariacaoCambial;
    std::optional<IdDeclaracao> m_corrente;
    std::array<std::optional<IdDeclaracao>, tipocache::Quantidade> m_cache;
    std::string m_namespaceURI;
};

} // namespace zirk
