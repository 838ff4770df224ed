#pragma once

#include "model/common/IdDeclaracao.h"

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace zirk {

// The cache kinds: each repository records in a slot of its own of the store which declaration's
// data it holds, and writing one kind never changes what another reads. The store itself holds kind
// 4, its declaration object; every other kind is its description's own, drawn from the description's
// type when the program is built (De, DaLista), so that no number is handed out by hand, and a
// description, one derived from another included, never takes a slot another one holds. Two lists
// share a kind only where they are loaded and dropped together (SlotsDoCacheTest holds which, and
// that no two descriptions meet).
namespace tipocache {
inline constexpr int Declaracao = 4;

namespace detalhe {
// FNV-1a, 32 bits, over the text's bytes.
constexpr unsigned Espalhar(std::string_view texto)
{
    unsigned valor = 2166136261u;
    for (const char c : texto)
        valor = (valor ^ static_cast<unsigned char>(c)) * 16777619u;
    return valor;
}

// The same, going on over the four bytes of a number.
constexpr unsigned Espalhar(unsigned valor, unsigned numero)
{
    for (int byte = 0; byte < 4; ++byte, numero >>= 8)
        valor = (valor ^ (numero & 0xffu)) * 16777619u;
    return valor;
}

// The text of this function's name holds D's full name, the same wherever D is named.
template<class D> constexpr std::string_view NomeDe()
{
    return __PRETTY_FUNCTION__;
}

// A kind above the store's own, from what tells it apart.
constexpr int Tipo(unsigned espalhado)
{
    constexpr unsigned ProprioDoArmazem = 16;
    return static_cast<int>(ProprioDoArmazem + espalhado % (0x7fffffffu - ProprioDoArmazem));
}
} // namespace detalhe

// The kind of the repository of the description D.
template<class D> inline constexpr int De = detalhe::Tipo(detalhe::Espalhar(detalhe::NomeDe<D>()));

// The kind of the list in place `lugar` (0 first) of a family of D kept as several lists that load
// apart.
template<class D> constexpr int DaLista(int lugar)
{
    constexpr unsigned Proprio = detalhe::Espalhar(detalhe::NomeDe<D>());
    return detalhe::Tipo(detalhe::Espalhar(Proprio, static_cast<unsigned>(lugar)));
}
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
    // nullptr for an empty slot (tipocache: the kinds).
    virtual const IdDeclaracao *GetCache(int tipo) const = 0;
    // nullptr empties the slot.
    virtual void SetCache(const IdDeclaracao *id, int tipo) = 0;

    // Each writes its document to its file when the document has content, a declaration is current
    // and the document was loaded from a file; otherwise nothing.
    virtual void SalvarArquivoDeclaracao() = 0;
    virtual void SalvarArquivoGanhosCapital() = 0;
    virtual void SalvarArquivoVariacaoCambial() = 0;
};

} // namespace zirk
