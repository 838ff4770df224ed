/*
 * Writes a rural batch into a declaration in two halves, Brazil first and then the foreign
 * countries, each fetched, changed and saved through the facade. The Brazilian half updates month
 * entries that must already exist, while the foreign half empties its list and builds it anew.
 * Brazil is already saved when the foreign half starts, so undoing both after a late failure rests
 * on the caller's transaction.
 */
#include "operations/imports/LoteAtividadeRural.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/ResultadoAR.h"

#include <memory>
#include <string>

namespace zirk {

namespace {

// Recuperar and Salvar of the result must get the same flag, or the result saved would not be the
// one changed.
constexpr bool Brasil = false;

} // namespace

LoteAtividadeRural::LoteAtividadeRural(std::vector<Mes> meses, double adiantamentoAnterior,
                                       double vendaEntregaFutura, std::vector<Pais> paises)
    : m_meses(std::move(meses))
    , m_adiantamentoAnterior(adiantamentoAnterior)
    , m_vendaEntregaFutura(vendaEntregaFutura)
    , m_paises(std::move(paises))
{
}

void LoteAtividadeRural::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &)
{
    AplicarBrasil(fachada, id);
    AplicarExterior(fachada, id);
}

void LoteAtividadeRural::AplicarBrasil(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    ResultadoAR *resultado = fachada.Cadastro<CadastroResultadoAR>().Recuperar(id, Brasil);
    const auto meses = fachada.Lista<CadastroReceitasDespesasAR>(id).Recuperar();
    // The position gives the month: entry 0 is month 1. With three entries months 1 to 3 are
    // written and month 4 onwards is never looked up.
    for (size_t i = 0; i < m_meses.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        ReceitaDespesaAR *mes = meses->BuscarPorMes(numero);
        // Throwing here comes before both saves of this half, though earlier months have already
        // been changed in memory.
        if (!mes)
            throw EInvalido("Mês " + std::to_string(numero) + " ausente das receitas e despesas rurais.");
        mes->SetReceitaBrutaMensal(m_meses[i].receitas);
        mes->SetDespesaCusteioInvestimento(m_meses[i].despesas);
    }
    resultado->SetValorAdiantamentoAteAnoAnterior(m_adiantamentoAnterior);
    resultado->SetReceitaRecebidaAnoAtualVendaEntregaFutura(m_vendaEntregaFutura);
    fachada.Lista<CadastroReceitasDespesasAR>(id).Salvar();
    fachada.Cadastro<CadastroResultadoAR>().Salvar(id, Brasil);
}

void LoteAtividadeRural::AplicarExterior(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    const auto paises = fachada.Lista<CadastroReceitasDespesasExteriorAR>(id).Recuperar();
    // Goes from the last index down, so that a removal can only shift positions already visited.
    // With three countries the order is 2, 1, 0; counting upwards could skip entries as the list
    // shrinks.
    for (int i = paises->Quantidade() - 1; i >= 0; --i)
        fachada.Lista<CadastroReceitasDespesasExteriorAR>(id).Excluir(paises->GetItem(i));
    for (const Pais &pais : m_paises) {
        auto item = std::make_unique<ReceitaDespesaExteriorAR>();
        item->SetCodigoPais(pais.codigo);
        item->SetReceitaBrutaTotal(pais.receitas);
        item->SetDespesaCusteioInvestimento(pais.despesas);
        // Ownership passes to the list, so the item must be completely filled before this call.
        fachada.Lista<CadastroReceitasDespesasExteriorAR>(id).Incluir(std::move(item));
    }
    // Saved even when the file has no countries, which leaves the stored list empty.
    fachada.Lista<CadastroReceitasDespesasExteriorAR>(id).Salvar();
}

} // namespace zirk
