/*
 * Keeps one instalment's amount, period, coefficient and percentages as given; the setters are
 * independent, so changing the instalment adjusts neither percentage.
 */
#pragma once

#include <string>

namespace zirk {

// One instalment of building, renovation or extension work on a property sold.
class ReformaImovelGanhoCapital
{
public:
    double GetPercentualReducaoFinal() const { return m_percentualReducaoFinal; }
    void SetPercentualReducaoFinal(double valor) { m_percentualReducaoFinal = valor; }
    double GetPercentualReducaoParcela() const { return m_percentualReducaoParcela; }
    void SetPercentualReducaoParcela(double valor) { m_percentualReducaoParcela = valor; }
    const std::string &GetAno() const { return m_ano; }
    void SetAno(const std::string &valor) { m_ano = valor; }
    // Month and year are text and stay exactly as set: "03" is not turned into "3", and no range
    // is checked, so code that needs a number must convert and validate it.
    const std::string &GetMes() const { return m_mes; }
    void SetMes(const std::string &valor) { m_mes = valor; }
    double GetParcela() const { return m_parcela; }
    void SetParcela(double valor) { m_parcela = valor; }
    double GetCoeficienteCusto() const { return m_coeficienteCusto; }
    void SetCoeficienteCusto(double valor) { m_coeficienteCusto = valor; }

private:
    double m_percentualReducaoFinal = 0;
    double m_percentualReducaoParcela = 0;
    std::string m_ano;
    std::string m_mes;
    double m_parcela = 0;
    double m_coeficienteCusto = 0;
};

} // namespace zirk
