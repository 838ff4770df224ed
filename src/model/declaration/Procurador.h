#pragma once

#include <string>

namespace zirk {

// The attorney of a person who leaves the country.
class Procurador
{
public:
    const std::string &GetCPF() const { return m_cpf; }
    void SetCPF(const std::string &valor) { m_cpf = valor; }
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    const std::string &GetEndereco() const { return m_endereco; }
    void SetEndereco(const std::string &valor) { m_endereco = valor; }

    // The CPF pattern when the CPF has 11 characters, else as stored.
    std::string GetCPFFormatado() const;
    // An invalid CPF raises ECPFProcurador, a warning.
    void ValidarCPF(const std::string &cpf) const;

private:
    std::string m_cpf;
    std::string m_nome;
    std::string m_endereco;
};

} // namespace zirk
