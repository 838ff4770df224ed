// The foreign-currency program's export file: any input is either refused with the program's own
// exception or read into a batch that, imported into a declaration, leaves in the stored
// demonstrative as many items of each kind as the batch holds.
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"
#include "ApoioStore.h"

#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "operations/imports/FormatoVariacaoCambial.h"
#include "operations/imports/ImportacaoArquivo.h"
#include "operations/imports/LoteVariacaoCambial.h"

#include <memory>

using namespace zirk;

namespace {

// One key serves the stored declaration, the import and the four readings, so all of them address
// the same declaration.
const IdDeclaracao Chave("1");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string caminho = fuzz::PastaTrabalho() + "12345678.me6";
    fuzz::EscreverArquivo(caminho, fuzz::ComoTexto(dados, tamanho));
    // The batch is kept only for its sizes, the counts expected at the end; a refused file stops
    // here, before the data folder is touched.
    const auto lote = fuzz::LerLote<LoteVariacaoCambial, FormatoVariacaoCambial>(caminho);
    if (!lote)
        return 0;

    // Items stored by an earlier input would otherwise be added to this one's counts.
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao(Chave.GetIDDeclaracao(), fuzz::DecComChave(Chave.GetIDDeclaracao()));
    // The import takes the path, not the batch, so the file must stay unchanged until here.
    // Nothing catches an exception now: a file accepted above may not be refused here.
    ImportacaoArquivo::Importar(*fuzz::NovoPrograma(fuzz::DirDados()), Chave, FormatoVariacaoCambial(),
                                caminho);

    // A second program over the same folder, so that the counts come from what was stored and not
    // from the importing program's memory.
    const auto relido = fuzz::NovoPrograma(fuzz::DirDados());
    fuzz::Exigir(
        relido->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(Chave)->Quantidade()
            == static_cast<int>(lote->reais.size()),
        "itens em reais perdidos na importação");
    // Each kind is compared by itself: 2 items in reais and 1 in foreign currency stored as 1 and
    // 2 keep the total of 3, yet fail.
    fuzz::Exigir(relido->Cadastro<CadastroVariacaoCambial>()
                         .RecuperarVariacoesCambiaisMoedaEstrangeira(Chave)
                         ->Quantidade()
                     == static_cast<int>(lote->estrangeiras.size()),
                 "itens em moeda estrangeira perdidos na importação");
    fuzz::Exigir(
        relido->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(Chave)->Quantidade()
            == static_cast<int>(lote->mistas.size()),
        "itens mistos perdidos na importação");
    fuzz::Exigir(
        relido->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(Chave)->Quantidade()
            == static_cast<int>(lote->especies.size()),
        "espécies perdidas na importação");
    return 0;
}
