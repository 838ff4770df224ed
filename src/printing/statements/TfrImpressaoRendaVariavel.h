#pragma once

#include "printing/kit/CamposPorNome.h"
#include "printing/statements/ImpressaoDemonstrativo.h"

#include <memory>

namespace zirk {

// "RESUMO DE APURAÇÃO - RENDA VARIÁVEL": one block per month of the stock-exchange operations, common
// and day-trade side by side, then the month's consolidation. Every value comes from the facade.
class TfrImpressaoRendaVariavel : public ImpressaoDemonstrativo
{
public:
    explicit TfrImpressaoRendaVariavel(IFachadaZirk &fachada);

    // None when no month holds a value.
    std::optional<relatorio::Relatorio> Montar(const IdDeclaracao &id);
    bool Imprimir(const IdDeclaracao &id, relatorio::IVisualizacaoImpressao &visualizacao);
    int GravarPdf(const IdDeclaracao &id, const std::string &caminho, const GravacaoSegura &disco);

    // The fields of the month blocks: record k is month k + 1.
    std::shared_ptr<relatorio::CamposPorNome> Campos(const IdDeclaracao &id);
};

} // namespace zirk
