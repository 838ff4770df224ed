#pragma once

#include "printing/kit/CamposPorNome.h"
#include "printing/statements/ImpressaoDemonstrativo.h"

#include <memory>

namespace zirk {

// The real-estate investment funds' worksheet under the variable-income title: one landscape grid of
// the twelve months, each column its own month's values.
class TfrImpressaoRendaVariavelPlanilha : public ImpressaoDemonstrativo
{
public:
    explicit TfrImpressaoRendaVariavelPlanilha(IFachadaZirk &fachada);

    // None when no month holds a value.
    std::optional<relatorio::Relatorio> Montar(const IdDeclaracao &id);
    bool Imprimir(const IdDeclaracao &id, relatorio::IVisualizacaoImpressao &visualizacao);
    int GravarPdf(const IdDeclaracao &id, const std::string &caminho, const GravacaoSegura &disco);

    // One record; a cell is "<month's three letters>_<row key>", as "FEV_ImpostoDevido".
    std::shared_ptr<relatorio::CamposPorNome> Campos(const IdDeclaracao &id);
};

} // namespace zirk
