// The integrated export file: a file whose key is read imports only inside the data folder, under
// a key that names a folder of its own; the imported declaration exported again gives a file whose
// key reads the same, and importing that gives the same three files.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <filesystem>

using namespace zirk;

namespace {

std::string Arquivos(const IdDeclaracao &id)
{
    return fuzz::LerArquivo(TArqTools::ObterNomeArquivoDeclaracao(id, fuzz::DirDados())) + '\n'
        + fuzz::LerArquivo(TArqTools::ObterNomeArquivoGanhosCapital(id, fuzz::DirDados())) + '\n'
        + fuzz::LerArquivo(TArqTools::ObterNomeArquivoVariacaoCambial(id, fuzz::DirDados()));
}

// Everything in the work folder outside the data folder, which an import must never touch.
size_t ForaDosDados()
{
    size_t quantidade = 0;
    for (const auto &entrada : std::filesystem::recursive_directory_iterator(fuzz::PastaTrabalho()))
        if (entrada.path().string().rfind(fuzz::DirDados(), 0) != 0)
            ++quantidade;
    return quantidade;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    fuzz::EsvaziarPasta(fuzz::DirDados());
    const std::string arquivo = fuzz::PastaTrabalho() + "integrado.xml";
    fuzz::EscreverArquivo(arquivo, fuzz::ComoTexto(dados, tamanho));
    const size_t fora = ForaDosDados();

    RepositorioZirkXML store(fuzz::DirDados());
    IdDeclaracaoPtr id;
    try {
        id = store.LerIdArquivoIntegrado(arquivo);
        store.ImportarArquivoIntegrado(*id);
    } catch (const ERepositorioXMLError &) {
        fuzz::Exigir(ForaDosDados() == fora, "uma importação recusada escreveu fora da pasta de dados");
        return 0;
    }
    fuzz::Exigir(TArqTools::ChaveValida(id->GetIDDeclaracao()), "importou com uma chave que não é uma pasta");
    fuzz::Exigir(ForaDosDados() == fora, "a importação escreveu fora da pasta de dados");
    const std::string importados = Arquivos(*id);

    const std::string reexportado = fuzz::PastaTrabalho() + "reexportado.xml";
    store.ExportarArquivoIntegrado(*id, reexportado);
    IdDeclaracaoPtr relido = store.LerIdArquivoIntegrado(reexportado);
    fuzz::Exigir(fuzz::Campos(*relido) == fuzz::Campos(*id), "o arquivo reexportado tem outra chave");
    store.ImportarArquivoIntegrado(*id);
    fuzz::Exigir(Arquivos(*id) == importados, "a reimportação escreveu outros arquivos");
    std::filesystem::remove(reexportado);
    return 0;
}
