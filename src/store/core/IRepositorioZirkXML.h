#pragma once

#include "model/common/IdDeclaracao.h"

#include <pugixml.hpp>

#include <functional>
#include <string>

namespace zirk {

// The cache kinds: each repository records in its own slot of the store which declaration's data it
// holds. Writing one kind never changes what another kind reads.
namespace tipocache {
inline constexpr int Bens = 0;
inline constexpr int Eleicoes = 1;
inline constexpr int BensAR = 2; // rural assets, both lists
inline constexpr int Contribuinte = 3;
inline constexpr int Declaracao = 4; // the store's own declaration object
inline constexpr int Dependentes = 5;
inline constexpr int Alimentandos = 6;
inline constexpr int DividasAR = 7; // rural debts, both lists
inline constexpr int Dividas = 8;
inline constexpr int IdentificacaoAR = 9; // rural properties, both lists
inline constexpr int Inventariante = 10;
inline constexpr int Pagamentos = 11;
inline constexpr int RebanhoAR = 13;
inline constexpr int ReceitasDespesasAR = 14;
inline constexpr int RendaVariavel = 15;
inline constexpr int RendaVariavelPlanilha = 16;
inline constexpr int RendImpostoPago = 17;
inline constexpr int RendIsentos = 18;
inline constexpr int RendimentosPFExterior = 19;
inline constexpr int RendimentosPFDependentes = 20;
inline constexpr int RendPJ = 21; // both lists
inline constexpr int RendTribExclusiva = 23;
inline constexpr int RendLucrosDividendos = 24;
inline constexpr int RendEspecificacoes1 = 27; // lists 1 to 7: 27 to 33
inline constexpr int ResultadoAR = 34;
inline constexpr int GanhoCapitalImoveis = 35;
inline constexpr int GanhoCapitalMoveis = 36;
inline constexpr int GanhoCapitalParticipacoes = 37;
inline constexpr int RendEspecificacoes8 = 38; // lists 8 to 19: 38 to 49
inline constexpr int IdentificacaoARExterior = 50;
inline constexpr int BensARExterior = 51;
inline constexpr int RebanhoARExterior = 52;
inline constexpr int ResultadoARExterior = 53;
inline constexpr int DividasARExterior = 54;
inline constexpr int ReceitasDespesasARExterior = 55;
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
