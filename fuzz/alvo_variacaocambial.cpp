// The foreign-currency file: the repository reads every item and transport item of a VC file that
// opens and writes them again; the file so written must come back the same when it is read and
// written once more. A file that does not open fails with ERepositorioXMLError only.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/foreigncurrency/RepositorioVariacaoCambialXML.h"

#include <optional>

using namespace zirk;

namespace {

const IdDeclaracao Chave("1");

std::string ArquivoVC()
{
    return fuzz::DirDados() + "1/VC1.xml";
}

// The VC file after the repository rewrote every section, or nothing when the declaration does
// not open.
std::optional<std::string> Reescrever()
{
    auto store = std::make_shared<RepositorioZirkXML>(fuzz::DirDados());
    RepositorioVariacaoCambialXML repositorio(store);
    try {
        store->AbrirDeclaracao(Chave);
    } catch (const ERepositorioXMLError &) {
        return std::nullopt;
    }
    for (TipoVariacaoCambial tipo : TiposVariacaoCambial)
        repositorio.Recuperar(Chave, tipo);
    repositorio.RecuperarTransportes(Chave);
    // A text that names nobody keeps every item: each section is read and written whole.
    repositorio.ExcluirVariacoesDoContribuinte(Chave, "");
    return fuzz::LerArquivo(ArquivoVC());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao(Chave.GetIDDeclaracao(), fuzz::DecComChave(Chave.GetIDDeclaracao()));
    fuzz::EscreverArquivo(ArquivoVC(), fuzz::ComoTexto(dados, tamanho));
    std::optional<std::string> gravado = Reescrever();
    if (!gravado)
        return 0;
    std::optional<std::string> regravado = Reescrever();
    fuzz::Exigir(regravado.has_value(), "o arquivo de Variação Cambial gravado não abre");
    fuzz::Exigir(*regravado == *gravado, "o arquivo de Variação Cambial muda a cada regravação");
    return 0;
}
