// The capital-gains program's export file: any input is either refused with the program's own
// exception or read into a batch that, imported into a declaration, leaves in the stored
// demonstrative as many assets of each kind as the batch holds.
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"
#include "ApoioStore.h"

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "operations/imports/FormatoGanhoCapital.h"
#include "operations/imports/ImportacaoArquivo.h"
#include "operations/imports/LoteGanhoCapital.h"

#include <memory>

using namespace zirk;

namespace {

const IdDeclaracao Chave("1");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string caminho = fuzz::PastaTrabalho() + "12345678.ge6";
    fuzz::EscreverArquivo(caminho, fuzz::ComoTexto(dados, tamanho));
    const auto lote = fuzz::LerLote<LoteGanhoCapital, FormatoGanhoCapital>(caminho);
    if (!lote)
        return 0;

    // Applying hands the assets over to the store: count them first.
    const int imoveis = static_cast<int>(lote->imoveis.size());
    const int moveis = static_cast<int>(lote->moveis.size());
    const int participacoes = static_cast<int>(lote->participacoes.size());
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao(Chave.GetIDDeclaracao(), fuzz::DecComChave(Chave.GetIDDeclaracao()));
    ImportacaoArquivo::Importar(*fuzz::NovoPrograma(fuzz::DirDados()), Chave, FormatoGanhoCapital(), caminho);

    const auto relido = fuzz::NovoPrograma(fuzz::DirDados());
    fuzz::Exigir(relido->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(Chave)->Quantidade()
                     == imoveis,
                 "imóveis perdidos na importação");
    fuzz::Exigir(relido->Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(Chave)->Quantidade() == moveis,
                 "bens móveis perdidos na importação");
    fuzz::Exigir(relido->Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(Chave)->Quantidade()
                     == participacoes,
                 "participações perdidas na importação");
    return 0;
}
