#pragma once

#include "printing/kit/Linha.h"
#include "printing/kit/Secao.h"

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;
class InformacoesBancarias;

// The declaration report's sections of computed results: the summary of each model, the simplified
// model's other incomes and tax paid of the holder and of the dependants (with their profits lists)
// and its transports. The values come from the model's summary records, filled through the facade
// when the section is described.
class SecoesDeResumo
{
public:
    SecoesDeResumo(IFachadaZirk &fachada, const IdDeclaracao &id);

    relatorio::Secao ResumoCompleta() const;
    relatorio::Secao ResumoSimplificada() const;
    relatorio::Secao RendImpostoPago(bool dependentes) const;
    relatorio::Secao Transportes() const;

    // The bank lines of both summaries: with tax to pay the account is the one to debit, and the
    // automatic debit shows when chosen.
    static relatorio::Banda InformacoesBancariasImpressas(const InformacoesBancarias &banco, double aPagar);

private:
    IFachadaZirk &m_fachada;
    const IdDeclaracao &m_id;
};

} // namespace zirk
