#pragma once

#include "printing/declaration/SecoesDeListas.h"
#include "printing/declaration/SecoesDeRendimentos.h"
#include "printing/declaration/SecoesDeResumo.h"
#include "printing/kit/Secao.h"

#include <vector>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// Every section of one declaration's report, described on request: the identification, the incomes
// from legal entities, the tax paid and the spouse's part here, the others by the describers of
// incomes, lists and summaries it holds. The table of the report's parts (ParteDaDeclaracao) asks it
// for the sections of each part. Every value is read through the facade when its section is described.
class SecoesDaDeclaracao
{
public:
    SecoesDaDeclaracao(IFachadaZirk &fachada, const IdDeclaracao &id);

    relatorio::Secao Identificacao() const;
    // The holder's or the dependants' list, with the complete model's columns or the simplified one's,
    // and its "Sem informações" box.
    relatorio::Secao RendJuridica(bool dependentes, bool simplificada) const;
    relatorio::Secao ImpostoPago() const;
    // The spouse's three boxes (the complete model's, the simplified one's and "Sem informações"),
    // the one that the spouse's data call for shown, the others hidden.
    std::vector<relatorio::Secao> Conjuge() const;

    const SecoesDeRendimentos &Rendimentos() const { return m_rendimentos; }
    const SecoesDeListas &Listas() const { return m_listas; }
    const SecoesDeResumo &Resumos() const { return m_resumos; }

private:
    IFachadaZirk &m_fachada;
    const IdDeclaracao &m_id;
    SecoesDeRendimentos m_rendimentos;
    SecoesDeListas m_listas;
    SecoesDeResumo m_resumos;
};

} // namespace zirk
