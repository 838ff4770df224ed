// The declaration file: a DEC file that opens is saved by the store and must open again as the same
// document, with the same key; one that does not open fails with ERepositorioXMLError only.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/declaration/RepositorioZirkXML.h"

using namespace zirk;

namespace {

const IdDeclaracao Chave("1");

// The document as the store writes it, or nothing when the declaration does not open.
std::optional<std::string> Abrir()
{
    RepositorioZirkXML store(fuzz::DirDados());
    try {
        store.AbrirDeclaracao(Chave);
    } catch (const ERepositorioXMLError &) {
        return std::nullopt;
    }
    std::string texto = DocumentoXML::Serializar(store.GetDocumentoDeclaracao());
    IdDeclaracaoPtr id = FabricaIdDeclaracao::LerElemento(DocumentoXML::BuscarFilho(
        store.GetDocumentoDeclaracao().document_element(), FabricaIdDeclaracao::NomeElemento));
    if (id) {
        pugi::xml_document rascunho;
        IdDeclaracaoPtr relido = FabricaIdDeclaracao::LerElemento(FabricaIdDeclaracao::GerarElemento(
            id.get(), FabricaIdDeclaracao::NomeElemento, &rascunho, store.GetNamespaceURI()));
        fuzz::Exigir(relido && fuzz::Campos(*relido) == fuzz::Campos(*id), "a chave regravada é outra");
    }
    store.SalvarArquivoDeclaracao();
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao(Chave.GetIDDeclaracao(), std::string(fuzz::ComoTexto(dados, tamanho)));
    std::optional<std::string> gravado = Abrir();
    if (!gravado)
        return 0;
    std::optional<std::string> relido = Abrir();
    fuzz::Exigir(relido.has_value(), "a declaração gravada não abre");
    fuzz::Exigir(*relido == *gravado, "a declaração gravada abre como outro documento");
    return 0;
}
