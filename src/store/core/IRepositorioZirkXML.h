#pragma once

#include "model/common/IdDeclaracao.h"

#include <pugixml.hpp>

#include <functional>
#include <string>

namespace zirk {

// The cache kinds, 0 to 55: each repository records in a slot of its own of the store which
// declaration's data it holds, and writing one kind never changes what another reads. Each store
// description names its own kind (`TipoCache`, or the `tipoCache` of each list it describes);
// the store itself holds kind 4, its declaration object. Two lists share a kind only where they are
// loaded and dropped together (SlotsDoCacheTest holds which).
namespace tipocache {
inline constexpr int Declaracao = 4;
inline constexpr int Quantidade = 56;
} // namespace tipocache

// The service of the declaration store that every per-entity repository uses: the three documents
// of the current declaration, the namespace, the current declaration and the cache slots, and the
// writing of each document to its file. Errors are ERepositorioXMLError.
class IRepositorioZirkXML
{
public:
    // Writes a failure the store stopped, which no one is told of, to the program's log.
    using RegistroFalha = std::function<void(const std::string &texto)>;

    virtual ~IRepositorioZirkXML() = default;

    virtual void RegistrarFalha(const std::string &texto) const = 0;

    // A declaration is current and has the same IDDeclaracao.
    virtual bool EhDeclaracaoCorrente(const IdDeclaracao &id) const = 0;
    // Makes the declaration current, loading its three files (nothing when it already is).
    virtual void AbrirDeclaracao(const IdDeclaracao &id) = 0;
    // Whether AbrirDeclaracao succeeds; never raises.
    bool PodeAbrirDeclaracao(const IdDeclaracao &id)
    {
        try {
            AbrirDeclaracao(id);
            return true;
        } catch (...) {
            return false;
        }
    }

    // One file holding the three documents of a declaration.
    virtual void ExportarArquivoIntegrado(const IdDeclaracao &id, const std::string &arquivo) = 0;
    virtual void ImportarArquivoIntegrado(const IdDeclaracao &id) = 0;
    virtual IdDeclaracaoPtr LerIdArquivoIntegrado(const std::string &arquivo) = 0;

    // Repositories change the documents in place and then ask for them to be written.
    virtual pugi::xml_document &GetDocumentoDeclaracao() = 0;
    virtual pugi::xml_document &GetDocumentoGanhosCapital() = 0;
    virtual pugi::xml_document &GetDocumentoVariacaoCambial() = 0;
    virtual const std::string &GetNamespaceURI() const = 0;

    // The store keeps copies of the keys it is given; nullptr when there is none.
    virtual const IdDeclaracao *GetDeclaracaoCorrente() const = 0;
    // nullptr for an empty slot and for a kind outside 0 to 55.
    virtual const IdDeclaracao *GetCache(int tipo) const = 0;
    // nullptr empties the slot; a kind outside 0 to 55 is ignored.
    virtual void SetCache(const IdDeclaracao *id, int tipo) = 0;

    // Each writes its document to its file when the document has content, a declaration is current
    // and the document was loaded from a file; otherwise nothing.
    virtual void SalvarArquivoDeclaracao() = 0;
    virtual void SalvarArquivoGanhosCapital() = 0;
    virtual void SalvarArquivoVariacaoCambial() = 0;
};

} // namespace zirk
