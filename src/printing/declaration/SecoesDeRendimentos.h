#pragma once

#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "printing/kit/Secao.h"

#include <optional>
#include <string>
#include <vector>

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

    // The profits and dividends: all of them, or those of one beneficiary ("Titular", "Dependente"),
    // in list order; an empty list prints nothing.
    relatorio::Lista LucrosEDividendos(const std::string &nome, std::optional<std::string> tipo) const;
    // The items whose type equals tipo exactly, in list order.
    static std::vector<RendLucrosDividendos *>
    FiltrarLucrosDividendos(const IIteradorItens<RendLucrosDividendos> *itens, const std::string &tipo);

private:
    relatorio::Lista Meses(bool dependentes) const;
    relatorio::Banda TotaisMensais(bool dependentes) const;
    relatorio::Lista CPFDosDependentes() const;

    IFachadaZirk &m_fachada;
    const IdDeclaracao &m_id;
};

} // namespace zirk
