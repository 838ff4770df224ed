/*
 * Carries the figures of one reduction line between whoever fills it and whoever reads it, without
 * computing the reduction from the percentage or checking either.
 */
#pragma once

#include <string>

namespace zirk {

// One reduction line of the gain of a property sold.
class ReducaoImovelGanhoCapital
{
public:
    double GetPercentualReducao() const { return m_percentualReducao; }
    void SetPercentualReducao(double valor) { m_percentualReducao = valor; }
    double GetReducao() const { return m_reducao; }
    void SetReducao(double valor) { m_reducao = valor; }
    // Returns a reference into the record: copy the text if it must outlive the record or a later
    // SetAno.
    const std::string &GetAno() const { return m_ano; }
    void SetAno(const std::string &valor) { m_ano = valor; }
    double GetParcela() const { return m_parcela; }
    void SetParcela(double valor) { m_parcela = valor; }
    double GetCoeficienteCusto() const { return m_coeficienteCusto; }
    void SetCoeficienteCusto(double valor) { m_coeficienteCusto = valor; }
    double GetPassivelReducao() const { return m_passivelReducao; }
    void SetPassivelReducao(double valor) { m_passivelReducao = valor; }

private:
    // The numbers start at zero, so an unset percentage cannot be told from a real 0.
    double m_percentualReducao = 0;
    double m_reducao = 0;
    std::string m_ano;
    double m_parcela = 0;
    double m_coeficienteCusto = 0;
    double m_passivelReducao = 0;
};

} // namespace zirk
