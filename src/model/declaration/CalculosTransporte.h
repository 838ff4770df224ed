#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/ValorResumo.h"

namespace zirk {

// A snapshot of the lines of the sheet "Transportes" of a simplified declaration: the results the
// demonstratives carry into it.
class CalculosTransporte
{
public:
    explicit CalculosTransporte(const IdDeclaracao &id)
        : m_id(id)
    {
    }

    const IdDeclaracao &GetIdDeclaracao() const { return m_id; }
    void SetIdDeclaracao(const IdDeclaracao &id) { m_id = id; }

    ZIRK_VALOR_RESUMO(GanhosLiquidosRendaVariavel)
    ZIRK_VALOR_RESUMO(ResultadoTributavelAR)
    ZIRK_VALOR_RESUMO(SubtotalExclusivos)
    ZIRK_VALOR_RESUMO(ExclusivoGanhosCapital)
    ZIRK_VALOR_RESUMO(IsentoGanhosCapital)
    ZIRK_VALOR_RESUMO(SubtotalIsentos)
    ZIRK_VALOR_RESUMO(IsentoAtividadeRural)
    ZIRK_VALOR_RESUMO(IsentoVariacaoCambial)
    ZIRK_VALOR_RESUMO(ExclusivoEspecieVariacaoCambial)
    ZIRK_VALOR_RESUMO(ExclusivoBensVariacaoCambial)

private:
    IdDeclaracao m_id;
};

} // namespace zirk
