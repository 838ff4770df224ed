#pragma once

namespace zirk {

// Which sections of the declaration a print of chosen parts carries: one flag per section, named after
// it. The table of the report's parts (ParteDaDeclaracao) binds each flag to its box in the print
// dialog and to its sections; the dialog switches off the flags of the boxes the person did not tick
// and hands the object to the declaration report and to the text layout, which only read it. Every flag
// starts on except ConjugeSimp: the spouse section prints in whichever layout the spouse's data call for, and
// the dialog switches both spouse flags off together. A print of the whole declaration passes no selection at
// all.
class SrVisible
{
public:
    bool GetIdentificacao() const { return m_identificacao; }
    void SetIdentificacao(bool valor) { m_identificacao = valor; }
    bool GetRendJuridica() const { return m_rendJuridica; }
    void SetRendJuridica(bool valor) { m_rendJuridica = valor; }
    bool GetRendJuridicaDep() const { return m_rendJuridicaDep; }
    void SetRendJuridicaDep(bool valor) { m_rendJuridicaDep = valor; }
    bool GetRendFisica() const { return m_rendFisica; }
    void SetRendFisica(bool valor) { m_rendFisica = valor; }
    bool GetRendFisicaDep() const { return m_rendFisicaDep; }
    void SetRendFisicaDep(bool valor) { m_rendFisicaDep = valor; }
    bool GetIsentos() const { return m_isentos; }
    void SetIsentos(bool valor) { m_isentos = valor; }
    bool GetExclusiva() const { return m_exclusiva; }
    void SetExclusiva(bool valor) { m_exclusiva = valor; }
    bool GetImpostoPago() const { return m_impostoPago; }
    void SetImpostoPago(bool valor) { m_impostoPago = valor; }
    bool GetDependentes() const { return m_dependentes; }
    void SetDependentes(bool valor) { m_dependentes = valor; }
    bool GetPagamentos() const { return m_pagamentos; }
    void SetPagamentos(bool valor) { m_pagamentos = valor; }
    bool GetBens() const { return m_bens; }
    void SetBens(bool valor) { m_bens = valor; }
    bool GetDividas() const { return m_dividas; }
    void SetDividas(bool valor) { m_dividas = valor; }
    bool GetDoacoesCampanha() const { return m_doacoesCampanha; }
    void SetDoacoesCampanha(bool valor) { m_doacoesCampanha = valor; }
    bool GetConjugeComp() const { return m_conjugeComp; }
    void SetConjugeComp(bool valor) { m_conjugeComp = valor; }
    bool GetConjugeSimp() const { return m_conjugeSimp; }
    void SetConjugeSimp(bool valor) { m_conjugeSimp = valor; }
    bool GetEspolio() const { return m_espolio; }
    void SetEspolio(bool valor) { m_espolio = valor; }
    bool GetResumo() const { return m_resumo; }
    void SetResumo(bool valor) { m_resumo = valor; }
    bool GetRendJuridicaSimpl() const { return m_rendJuridicaSimpl; }
    void SetRendJuridicaSimpl(bool valor) { m_rendJuridicaSimpl = valor; }
    bool GetRendJuridicaDepSimpl() const { return m_rendJuridicaDepSimpl; }
    void SetRendJuridicaDepSimpl(bool valor) { m_rendJuridicaDepSimpl = valor; }
    bool GetDemaisRendTitSimpl() const { return m_demaisRendTitSimpl; }
    void SetDemaisRendTitSimpl(bool valor) { m_demaisRendTitSimpl = valor; }
    bool GetDemaisRendDepSimpl() const { return m_demaisRendDepSimpl; }
    void SetDemaisRendDepSimpl(bool valor) { m_demaisRendDepSimpl = valor; }
    bool GetTransportesSimpl() const { return m_transportesSimpl; }
    void SetTransportesSimpl(bool valor) { m_transportesSimpl = valor; }
    bool GetResumoSimpl() const { return m_resumoSimpl; }
    void SetResumoSimpl(bool valor) { m_resumoSimpl = valor; }
    bool GetRendaVariavel() const { return m_rendaVariavel; }
    void SetRendaVariavel(bool valor) { m_rendaVariavel = valor; }
    bool GetRendaVariavelPlanilha() const { return m_rendaVariavelPlanilha; }
    void SetRendaVariavelPlanilha(bool valor) { m_rendaVariavelPlanilha = valor; }
    bool GetAtividadeRuralBrasil() const { return m_atividadeRuralBrasil; }
    void SetAtividadeRuralBrasil(bool valor) { m_atividadeRuralBrasil = valor; }
    bool GetAtividadeRuralExterior() const { return m_atividadeRuralExterior; }
    void SetAtividadeRuralExterior(bool valor) { m_atividadeRuralExterior = valor; }

private:
    bool m_identificacao = true;
    bool m_rendJuridica = true;
    bool m_rendJuridicaDep = true;
    bool m_rendFisica = true;
    bool m_rendFisicaDep = true;
    bool m_isentos = true;
    bool m_exclusiva = true;
    bool m_impostoPago = true;
    bool m_dependentes = true;
    bool m_pagamentos = true;
    bool m_bens = true;
    bool m_dividas = true;
    bool m_doacoesCampanha = true;
    bool m_conjugeComp = true;
    bool m_conjugeSimp = false;
    bool m_espolio = true;
    bool m_resumo = true;
    bool m_rendJuridicaSimpl = true;
    bool m_rendJuridicaDepSimpl = true;
    bool m_demaisRendTitSimpl = true;
    bool m_demaisRendDepSimpl = true;
    bool m_transportesSimpl = true;
    bool m_resumoSimpl = true;
    bool m_rendaVariavel = true;
    bool m_rendaVariavelPlanilha = true;
    bool m_atividadeRuralBrasil = true;
    bool m_atividadeRuralExterior = true;
};

} // namespace zirk
