#pragma once

#include "model/common/Pendencia.h"

namespace zirk {

// One month of the sheet of taxable incomes from individuals and from abroad: the incomes and the
// amounts that go with them (social security, deduction for dependants, alimony, cash book and the
// monthly tax already paid).
class RendimentoPFExterior
{
public:
    static constexpr const char *Ficha = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
    // The monthly deduction per dependant, in cents: January's differs from the other months'.
    static constexpr int DeducaoPorDependenteCentavos = 12636;
    static constexpr int DeducaoPorDependenteJaneiroCentavos = 11700;

    int GetMes() const { return m_mes; }
    void SetMes(int valor) { m_mes = valor; }
    double GetRendPF() const { return m_rendPF; }
    void SetRendPF(double valor) { m_rendPF = valor; }
    double GetRendExterior() const { return m_rendExterior; }
    void SetRendExterior(double valor) { m_rendExterior = valor; }
    double GetPrevidenciaOficial() const { return m_previdenciaOficial; }
    void SetPrevidenciaOficial(double valor) { m_previdenciaOficial = valor; }
    double GetDeducaoDependentes() const { return m_deducaoDependentes; }
    void SetDeducaoDependentes(double valor) { m_deducaoDependentes = valor; }
    double GetPensaoAlimenticia() const { return m_pensaoAlimenticia; }
    void SetPensaoAlimenticia(double valor) { m_pensaoAlimenticia = valor; }
    double GetLivroCaixa() const { return m_livroCaixa; }
    void SetLivroCaixa(double valor) { m_livroCaixa = valor; }
    double GetCarneLeao() const { return m_carneLeao; }
    void SetCarneLeao(double valor) { m_carneLeao = valor; }

    // Some value of the month differs from 0.
    bool TemValores() const;

    // The deduction must be a whole number of monthly amounts per dependant; raise EErroZirk.
    static void ValidarDeducaoDependentes(double valor);
    static void ValidarDeducaoDependentesJaneiro(double valor);

    // Appends the pending issues of this month, as row `item`; row 1 is January.
    void Validar(ListaPendencias &pendencias, int item) const;

private:
    static void ValidarMultiplo(double valor, int centavos);

    int m_mes = 0;
    double m_rendPF = 0;
    double m_rendExterior = 0;
    double m_previdenciaOficial = 0;
    double m_deducaoDependentes = 0;
    double m_pensaoAlimenticia = 0;
    double m_livroCaixa = 0;
    double m_carneLeao = 0;
};

} // namespace zirk
