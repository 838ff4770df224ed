/*
 * Carries the figures of one complete declaration together with the key that says which
 * declaration they belong to. The key comes first: ControladorResumos::CalcularResumoCompleta
 * looks the declaration up by it, then writes the values in four passes for income, deductions,
 * tax and assets. A few values are read back while the record is being filled, so it also serves
 * as working storage for the tax pass.
 */
#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/ValorResumo.h"

namespace zirk {

// A snapshot of the summary of a complete declaration, as ControladorResumos filled it: the sheets
// and the printing read it; it is not updated afterwards.
class CalculosResumoCompleta
{
public:
    // Explicit, so that a bare IdDeclaracao never turns silently into an empty-handed summary. The
    // record keeps its own key object.
    explicit CalculosResumoCompleta(const IdDeclaracao &id)
        : m_id(id)
    {
    }

    const IdDeclaracao &GetIdDeclaracao() const { return m_id; }
    // Changing the key leaves the values alone: they still describe the former declaration until
    // CalcularResumoCompleta runs again.
    void SetIdDeclaracao(const IdDeclaracao &id) { m_id = id; }

    // A value declared here gets its figure from a Set call in one of the Preencher methods of
    // ControladorResumos, so a new line needs a matching call there.
    ZIRK_VALOR_RESUMO(BaseCalculo)
    ZIRK_VALOR_RESUMO(CarneLeao)
    ZIRK_VALOR_RESUMO(DeducaoDependentes)
    ZIRK_VALOR_RESUMO(DeducaoInstrucao)
    ZIRK_VALOR_RESUMO(DeducaoDespesasMedicas)
    ZIRK_VALOR_RESUMO(DeducaoIncentivo)
    ZIRK_VALOR_RESUMO(LivroCaixa)
    ZIRK_VALOR_RESUMO(PensaoAlimenticia)
    ZIRK_VALOR_RESUMO(PrevidenciaOficial)
    ZIRK_VALOR_RESUMO(PrevidenciaPrivada)
    ZIRK_VALOR_RESUMO(TotalDeducoes)
    ZIRK_VALOR_RESUMO(ContribuicaoPrevidenciaria)
    ZIRK_VALOR_RESUMO(ImpostoBensVariacaoCambial)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFonteTitular)
    ZIRK_VALOR_RESUMO(ImpostoTabela)
    ZIRK_VALOR_RESUMO(ImpostoComplementar)
    ZIRK_VALOR_RESUMO(ImpostoDevido)
    ZIRK_VALOR_RESUMO(ImpostoDevidoI)
    ZIRK_VALOR_RESUMO(ImpostoEspecieVariacaoCambial)
    ZIRK_VALOR_RESUMO(SaldoImpostoPagar)
    ZIRK_VALOR_RESUMO(TotalImpostoPago)
    ZIRK_VALOR_RESUMO(ImpostoPagoExteriorDedutivel)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFonteLei)
    ZIRK_VALOR_RESUMO(TotalIRFonteLei11033)
    ZIRK_VALOR_RESUMO(ImpostoPagoGanhosCapital)
    ZIRK_VALOR_RESUMO(ImpostoPagoRendaVariavel)
    ZIRK_VALOR_RESUMO(ImpostoRestituir)
    ZIRK_VALOR_RESUMO(ResultadoConjuge)
    ZIRK_VALOR_RESUMO(ResultadoAtividadeRural)
    ZIRK_VALOR_RESUMO(RendExteriorTitular)
    ZIRK_VALOR_RESUMO(RendExteriorDependentes)
    ZIRK_VALOR_RESUMO(TotalRendimentosIsentos)
    ZIRK_VALOR_RESUMO(RendPFTitular)
    ZIRK_VALOR_RESUMO(RendPFDependentes)
    ZIRK_VALOR_RESUMO(TotalRendimentosExclusivos)
    ZIRK_VALOR_RESUMO(TotalRendimentosTributaveis)
    ZIRK_VALOR_RESUMO(BensAnoAnterior)
    ZIRK_VALOR_RESUMO(DividasAnoAnterior)
    ZIRK_VALOR_RESUMO(BensAnoAtual)
    ZIRK_VALOR_RESUMO(DoacoesEleitorais)
    ZIRK_VALOR_RESUMO(DividasAnoAtual)
    ZIRK_VALOR_RESUMO(RendPJDependentes)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFontePJDependentes)
    ZIRK_VALOR_RESUMO(RendPJTitular)

private:
    IdDeclaracao m_id;
};

} // namespace zirk
