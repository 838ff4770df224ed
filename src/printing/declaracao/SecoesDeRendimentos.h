#pragma once

#include "printing/kit/Secao.h"

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// The income sections of the complete model that the declaration report prints after the incomes
// from legal entities: the monthly tables of incomes from individuals and from abroad, the exempt
// incomes with their profits and dividends, and the incomes taxed exclusively at source. Every value
// is read through the facade when the section is described.
class SecoesDeRendimentos
{
public:
    SecoesDeRendimentos(IFachadaZirk &fachada, const IdDeclaracao &id);

    // The holder's table, or the dependants' with the list of their CPFs under the totals.
    relatorio::Secao RendFisica(bool dependentes) const;
    relatorio::Secao Isentos() const;
    relatorio::Secao Exclusiva() const;

    // "JAN" for record 0 up to "DEZ" for record 11; empty outside the year.
    static std::string Mes(int registro);

private:
    relatorio::Lista Meses(bool dependentes) const;
    relatorio::Banda TotaisMensais(bool dependentes) const;
    relatorio::Lista CPFDosDependentes() const;
    relatorio::Lista LucrosEDividendos() const;

    IFachadaZirk &m_fachada;
    const IdDeclaracao &m_id;
};

} // namespace zirk
