#pragma once

#include <string>

namespace zirk {

// The bank account for the refund or for the automatic debit of the quotas. The declaration holds
// it and checks it; this object only keeps the values.
class InformacoesBancarias
{
public:
    bool GetDebitoAutomatico() const { return m_debitoAutomatico; }
    void SetDebitoAutomatico(bool valor) { m_debitoAutomatico = valor; }
    // A code of the table of banks (or of banks that take automatic debit).
    const std::string &GetCodigoBanco() const { return m_codigoBanco; }
    void SetCodigoBanco(const std::string &valor) { m_codigoBanco = valor; }
    const std::string &GetCodigoAgencia() const { return m_codigoAgencia; }
    void SetCodigoAgencia(const std::string &valor) { m_codigoAgencia = valor; }
    const std::string &GetDVAgencia() const { return m_dvAgencia; }
    void SetDVAgencia(const std::string &valor) { m_dvAgencia = valor; }
    const std::string &GetContaCorrente() const { return m_contaCorrente; }
    void SetContaCorrente(const std::string &valor) { m_contaCorrente = valor; }
    const std::string &GetDVContaCorrente() const { return m_dvContaCorrente; }
    void SetDVContaCorrente(const std::string &valor) { m_dvContaCorrente = valor; }

    // No automatic debit and every text empty.
    void Limpar();

private:
    bool m_debitoAutomatico = false;
    std::string m_codigoBanco;
    std::string m_codigoAgencia;
    std::string m_dvAgencia;
    std::string m_contaCorrente;
    std::string m_dvContaCorrente;
};

} // namespace zirk
