/*
 * Carries the figures of one simplified declaration with the key they were computed for.
 * ControladorResumos::CalcularResumoSimples reads the key to find the declaration and then sets
 * the values in a single pass.
 */
#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/ValorResumo.h"

namespace zirk {

// A snapshot of the summary of a simplified declaration, as ControladorResumos filled it.
class CalculosResumoSimples
{
public:
    explicit CalculosResumoSimples(const IdDeclaracao &id)
        : m_id(id)
    {
    }

    const IdDeclaracao &GetIdDeclaracao() const { return m_id; }
    // The values are not cleared with the key, so the record must be filled again before it
    // describes the new declaration.
    void SetIdDeclaracao(const IdDeclaracao &id) { m_id = id; }

    // A new value also needs its Set call in CalcularResumoSimples.
    ZIRK_VALOR_RESUMO(BaseCalculo)
    ZIRK_VALOR_RESUMO(CarneLeao)
    ZIRK_VALOR_RESUMO(DescontoSimplificado)
    ZIRK_VALOR_RESUMO(ImpostoDevido)
    ZIRK_VALOR_RESUMO(SaldoImpostoPagar)
    ZIRK_VALOR_RESUMO(ImpostoEspecieVariacaoCambial)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFonteTitular)
    ZIRK_VALOR_RESUMO(TotalRendimentosIsentos)
    ZIRK_VALOR_RESUMO(TotalRendimentosExclusivos)
    ZIRK_VALOR_RESUMO(TotalRendimentosTributaveis)
    ZIRK_VALOR_RESUMO(ImpostoRestituir)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFonteDependentes)
    ZIRK_VALOR_RESUMO(ImpostoRetidoFonteLei)
    ZIRK_VALOR_RESUMO(TotalIRFonteLei11033)
    ZIRK_VALOR_RESUMO(RendPJDependentes)
    ZIRK_VALOR_RESUMO(ResultadoAtividadeRural)
    ZIRK_VALOR_RESUMO(RendPF)
    ZIRK_VALOR_RESUMO(RendPJTitular)
    ZIRK_VALOR_RESUMO(DoacoesEleitorais)

private:
    IdDeclaracao m_id;
};

} // namespace zirk
