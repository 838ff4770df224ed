#pragma once

#include <string>

namespace zirk {

// The totals of one person's capital-gains demonstrative that the declaration takes in (or, when
// read through the repository's RecuperarTransportes, the totals of all persons added up).
class TransportesGanhoCapital
{
public:
    double GetTotalExclusivo() const { return m_totalExclusivo; }
    void SetTotalExclusivo(double valor) { m_totalExclusivo = valor; }
    double GetTotalPequenoValor() const { return m_totalPequenoValor; }
    void SetTotalPequenoValor(double valor) { m_totalPequenoValor = valor; }
    double GetTotalUnicoImovel() const { return m_totalUnicoImovel; }
    void SetTotalUnicoImovel(double valor) { m_totalUnicoImovel = valor; }
    double GetTotalReducao() const { return m_totalReducao; }
    void SetTotalReducao(double valor) { m_totalReducao = valor; }
    double GetTotalImpostoPago() const { return m_totalImpostoPago; }
    void SetTotalImpostoPago(double valor) { m_totalImpostoPago = valor; }
    // The declaration's tax due on capital gains, which every record of totals of the delivery file
    // carries: kept as the reader of a delivery file finds it; the capital-gains document has no
    // place for it.
    double GetTotalImpostoDevido() const { return m_totalImpostoDevido; }
    void SetTotalImpostoDevido(double valor) { m_totalImpostoDevido = valor; }
    const std::string &GetCPFContribuinte() const { return m_cpfContribuinte; }
    void SetCPFContribuinte(const std::string &valor) { m_cpfContribuinte = valor; }

    // The exempt capital-gains income: small-value assets, the only property and the reductions,
    // added in that order in extended precision and rounded once to a double.
    double GetTotalIsentoNaoTributavel() const;

private:
    double m_totalExclusivo = 0;
    double m_totalPequenoValor = 0;
    double m_totalUnicoImovel = 0;
    double m_totalReducao = 0;
    double m_totalImpostoPago = 0;
    double m_totalImpostoDevido = 0;
    std::string m_cpfContribuinte;
};

} // namespace zirk
