#pragma once

#include "printing/statements/ImpressaoDemonstrativo.h"

namespace zirk {

// The rural-activity demonstrative of one place, Brasil or Exterior: the properties, the revenue and
// expenses (by month in Brazil, by country abroad), the result, the herd, the assets and the debts.
// Empty lists print "Sem informações" in their place; a place without a property prints nothing.
class TfrImpressaoAtividadeRural : public ImpressaoDemonstrativo
{
public:
    explicit TfrImpressaoAtividadeRural(IFachadaZirk &fachada);

    std::optional<relatorio::Relatorio> Montar(const IdDeclaracao &id, bool exterior);
    bool Imprimir(const IdDeclaracao &id, bool exterior, relatorio::IVisualizacaoImpressao &visualizacao);
    int GravarPdf(const IdDeclaracao &id, bool exterior, const std::string &caminho,
                  const GravacaoSegura &disco);

private:
    relatorio::Secao Identificacao(const IdDeclaracao &id, bool exterior);
    relatorio::Secao ReceitasDespesas(const IdDeclaracao &id);
    relatorio::Secao ReceitasDespesasExterior(const IdDeclaracao &id);
    relatorio::Secao Apuracao(const IdDeclaracao &id, bool exterior);
    relatorio::Secao Rebanho(const IdDeclaracao &id, bool exterior);
    relatorio::Secao Bens(const IdDeclaracao &id, bool exterior);
    relatorio::Secao Dividas(const IdDeclaracao &id, bool exterior);
};

} // namespace zirk
