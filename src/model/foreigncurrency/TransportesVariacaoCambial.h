#pragma once

#include <string>

namespace zirk {

// The totals of one contributor that the demonstrative carries into the declaration: its exempt
// incomes, its exclusively taxed incomes and its tax totals.
class TransportesVariacaoCambial
{
public:
    // Exempt gains on assets.
    double GetIsentoBens() const { return m_isentoBens; }
    void SetIsentoBens(double valor) { m_isentoBens = valor; }
    double GetImpostoBens() const { return m_impostoBens; }
    void SetImpostoBens(double valor) { m_impostoBens = valor; }
    // Exclusively taxed gains on assets.
    double GetExclusivoBens() const { return m_exclusivoBens; }
    void SetExclusivoBens(double valor) { m_exclusivoBens = valor; }
    double GetImpostoEspecie() const { return m_impostoEspecie; }
    void SetImpostoEspecie(double valor) { m_impostoEspecie = valor; }
    // Exclusively taxed gains on cash.
    double GetExclusivoEspecie() const { return m_exclusivoEspecie; }
    void SetExclusivoEspecie(double valor) { m_exclusivoEspecie = valor; }
    const std::string &GetCPFContribuinte() const { return m_cpfContribuinte; }
    void SetCPFContribuinte(const std::string &valor) { m_cpfContribuinte = valor; }

    // Adds the five amounts of `outro`; the CPF stays as it is.
    void Somar(const TransportesVariacaoCambial &outro);

private:
    double m_isentoBens = 0;
    double m_impostoBens = 0;
    double m_exclusivoBens = 0;
    double m_impostoEspecie = 0;
    double m_exclusivoEspecie = 0;
    std::string m_cpfContribuinte;
};

} // namespace zirk
