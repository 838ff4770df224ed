#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

namespace zirk {

class IDemonstrativosLei11033;

// The other incomes and the tax paid that the simplified model takes as totals: one set for the
// holder and one for all the dependants together, on two sheets. Values are kept as typed.
class RendImpostoPago
{
public:
    static constexpr const char *FichaTitular = "Demais Rendimentos e Imposto Pago do Titular";
    static constexpr const char *FichaDependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";

    // ---- the holder
    double GetRendTribPFImpPago() const { return m_rendTribPFImpPago; }
    void SetRendTribPFImpPago(double valor) { m_rendTribPFImpPago = valor; }
    double GetImpComplementarPFImpPago() const { return m_impComplementarPFImpPago; }
    void SetImpComplementarPFImpPago(double valor) { m_impComplementarPFImpPago = valor; }
    double GetLucrosDividendos() const { return m_lucrosDividendos; }
    void SetLucrosDividendos(double valor) { m_lucrosDividendos = valor; }
    double GetRendTribIsenNTribPFImpPago() const { return m_rendTribIsenNTribPFImpPago; }
    void SetRendTribIsenNTribPFImpPago(double valor) { m_rendTribIsenNTribPFImpPago = valor; }
    double GetRendTribExclPFImpPago() const { return m_rendTribExclPFImpPago; }
    void SetRendTribExclPFImpPago(double valor) { m_rendTribExclPFImpPago = valor; }
    double GetRendTribExcl13Titular() const { return m_rendTribExcl13Titular; }
    void SetRendTribExcl13Titular(double valor) { m_rendTribExcl13Titular = valor; }
    // Tax withheld under Lei nº 11.033/2004 not yet offset.
    double GetImpRendFonteTit() const { return m_impRendFonteTit; }
    void SetImpRendFonteTit(double valor) { m_impRendFonteTit = valor; }

    // ---- the dependants
    double GetRendTribPFImpPagoDependentes() const { return m_rendTribPFImpPagoDependentes; }
    void SetRendTribPFImpPagoDependentes(double valor) { m_rendTribPFImpPagoDependentes = valor; }
    double GetImpComplementarPFImpPagoDependentes() const { return m_impComplementarPFImpPagoDependentes; }
    void SetImpComplementarPFImpPagoDependentes(double valor)
    {
        m_impComplementarPFImpPagoDependentes = valor;
    }
    double GetRendTribExcl13Dependentes() const { return m_rendTribExcl13Dependentes; }
    void SetRendTribExcl13Dependentes(double valor) { m_rendTribExcl13Dependentes = valor; }
    double GetLucrosDividendosDependentes() const { return m_lucrosDividendosDependentes; }
    void SetLucrosDividendosDependentes(double valor) { m_lucrosDividendosDependentes = valor; }
    double GetRendTribExclDependentes() const { return m_rendTribExclDependentes; }
    void SetRendTribExclDependentes(double valor) { m_rendTribExclDependentes = valor; }
    double GetRendExclDependentes() const { return m_rendTribExclDependentes; }
    double GetRendTribIsenNTribDependentes() const { return m_rendTribIsenNTribDependentes; }
    void SetRendTribIsenNTribDependentes(double valor) { m_rendTribIsenNTribDependentes = valor; }
    double GetImpRendFonteDep() const { return m_impRendFonteDep; }
    void SetImpRendFonteDep(double valor) { m_impRendFonteDep = valor; }

    // ---- sums of two values, not cut
    double GetIsentosTitular() const { return m_lucrosDividendos + m_rendTribIsenNTribPFImpPago; }
    double GetIsentosDependentes() const
    {
        return m_lucrosDividendosDependentes + m_rendTribIsenNTribDependentes;
    }
    double GetExclusivosTitular() const { return m_rendTribExcl13Titular + m_rendTribExclPFImpPago; }
    double GetExclusivosDependentes() const
    {
        return m_rendTribExcl13Dependentes + m_rendTribExclDependentes;
    }

    // Appends the issues of both sheets. The demonstratives are asked only when some tax under
    // Lei nº 11.033/2004 is declared; it is refused when neither of them can have given rise to it.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias,
                 IDemonstrativosLei11033 *demonstrativos) const;

    // No company share and no month with a result in the common or day-trade markets; the complete
    // model asks the same of its own field.
    static bool SemOrigemLei11033(const IdDeclaracao &id, IDemonstrativosLei11033 *demonstrativos);

private:
    double m_rendTribPFImpPago = 0;
    double m_impComplementarPFImpPago = 0;
    double m_lucrosDividendos = 0;
    double m_rendTribIsenNTribPFImpPago = 0;
    double m_rendTribExclPFImpPago = 0;
    double m_rendTribExcl13Titular = 0;
    double m_impRendFonteTit = 0;
    double m_rendTribPFImpPagoDependentes = 0;
    double m_impComplementarPFImpPagoDependentes = 0;
    double m_rendTribExcl13Dependentes = 0;
    double m_lucrosDividendosDependentes = 0;
    double m_rendTribExclDependentes = 0;
    double m_rendTribIsenNTribDependentes = 0;
    double m_impRendFonteDep = 0;
};

} // namespace zirk
