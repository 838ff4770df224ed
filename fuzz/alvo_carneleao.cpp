// The carnê-leão export file: any input either becomes a batch of at most twelve months or is refused
// with the program's own exception; the same file read twice gives the same batch.
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"

#include "operations/imports/FormatoCarneLeao.h"
#include "operations/imports/LoteCarneLeao.h"

#include <cstring>
#include <memory>

using namespace zirk;

namespace {

bool Iguais(const LoteCarneLeao &a, const LoteCarneLeao &b)
{
    if (a.GetMeses().size() != b.GetMeses().size())
        return false;
    // Bit for bit, so that two equal readings compare equal whatever the values; no months, no bytes.
    return a.GetMeses().empty()
        || std::memcmp(a.GetMeses().data(), b.GetMeses().data(),
                       a.GetMeses().size() * sizeof(LoteCarneLeao::Mes))
        == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string caminho = fuzz::PastaTrabalho() + "12345678.le6";
    fuzz::EscreverArquivo(caminho, fuzz::ComoTexto(dados, tamanho));
    const auto lote = fuzz::LerLote<LoteCarneLeao, FormatoCarneLeao>(caminho);
    if (!lote)
        return 0;
    fuzz::Exigir(lote->GetMeses().size() <= LoteCarneLeao::MaximoMeses, "mais de doze meses aceitos");
    const auto releitura = fuzz::LerLote<LoteCarneLeao, FormatoCarneLeao>(caminho);
    fuzz::Exigir(releitura && Iguais(*lote, *releitura), "o mesmo arquivo lido duas vezes difere");
    return 0;
}
