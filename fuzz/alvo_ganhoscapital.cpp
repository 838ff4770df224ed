// The capital-gains file: a GC file that opens is read by the capital-gains repository (the three
// kinds of asset and the transport records), every kind is saved, and the saved file must read and
// save again as the same document; a file that does not open fails with ERepositorioXMLError only.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/capitalgains/RepositorioGanhosCapitalXML.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <optional>

using namespace zirk;

namespace {

const IdDeclaracao Chave("1");

// The document as the repository leaves it after reading and saving everything, or nothing when the
// declaration does not open.
std::optional<std::string> LerEGravar()
{
    auto store = std::make_shared<RepositorioZirkXML>(fuzz::DirDados());
    RepositorioGanhosCapitalXML ganhosCapital(store);
    try {
        ganhosCapital.RecuperarBensImoveis(Chave);
        ganhosCapital.RecuperarBensMoveis(Chave);
        ganhosCapital.RecuperarParticipacoes(Chave);
        ganhosCapital.RecuperarItensTransporte(Chave);
    } catch (const ERepositorioXMLError &) {
        return std::nullopt;
    }
    ganhosCapital.SalvarBensImoveis(Chave);
    ganhosCapital.SalvarBensMoveis(Chave);
    ganhosCapital.SalvarParticipacoes(Chave);
    return DocumentoXML::Serializar(store->GetDocumentoGanhosCapital());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string &chave = Chave.GetIDDeclaracao();
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao(chave, fuzz::DecComChave(chave));
    fuzz::EscreverArquivo(fuzz::DirDados() + chave + "/GC" + chave + ".xml", fuzz::ComoTexto(dados, tamanho));
    std::optional<std::string> gravado = LerEGravar();
    if (!gravado)
        return 0;
    std::optional<std::string> relido = LerEGravar();
    fuzz::Exigir(relido.has_value(), "o arquivo de ganhos de capital gravado não abre");
    fuzz::Exigir(*relido == *gravado, "o arquivo de ganhos de capital gravado abre como outro documento");
    return 0;
}
