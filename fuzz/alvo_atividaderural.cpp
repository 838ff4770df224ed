// The rural cash-book export file: any input either becomes a batch of at most twelve Brazilian months
// and of countries each listed once, or is refused with the program's own exception; the same file
// read twice gives the same batch.
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"

#include "operations/imports/FormatoAtividadeRural.h"
#include "operations/imports/LoteAtividadeRural.h"

#include <algorithm>
#include <memory>
#include <set>

using namespace zirk;

namespace {

bool Iguais(const LoteAtividadeRural &a, const LoteAtividadeRural &b)
{
    auto mesesIguais = [](const LoteAtividadeRural::Mes &x, const LoteAtividadeRural::Mes &y) {
        return x.receitas == y.receitas && x.despesas == y.despesas;
    };
    auto paisesIguais = [](const LoteAtividadeRural::Pais &x, const LoteAtividadeRural::Pais &y) {
        return x.codigo == y.codigo && x.receitas == y.receitas && x.despesas == y.despesas;
    };
    return std::equal(a.GetMeses().begin(), a.GetMeses().end(), b.GetMeses().begin(), b.GetMeses().end(),
                      mesesIguais)
        && std::equal(a.GetPaises().begin(), a.GetPaises().end(), b.GetPaises().begin(), b.GetPaises().end(),
                      paisesIguais)
        && a.GetAdiantamentoAnterior() == b.GetAdiantamentoAnterior()
        && a.GetVendaEntregaFutura() == b.GetVendaEntregaFutura();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string caminho = fuzz::PastaTrabalho() + "12345678.ae6";
    fuzz::EscreverArquivo(caminho, fuzz::ComoTexto(dados, tamanho));
    const auto lote = fuzz::LerLote<LoteAtividadeRural, FormatoAtividadeRural>(caminho);
    if (!lote)
        return 0;
    fuzz::Exigir(lote->GetMeses().size() <= LoteAtividadeRural::MaximoMeses, "mais de doze meses aceitos");
    std::set<int> codigos;
    for (const LoteAtividadeRural::Pais &pais : lote->GetPaises())
        fuzz::Exigir(codigos.insert(pais.codigo).second, "um país listado duas vezes");
    const auto releitura = fuzz::LerLote<LoteAtividadeRural, FormatoAtividadeRural>(caminho);
    fuzz::Exigir(releitura && Iguais(*lote, *releitura), "o mesmo arquivo lido duas vezes difere");
    return 0;
}
