#pragma once

#include <string>

namespace zirk {

// A Brazilian representation abroad, to which an address abroad refers by its code.
class Representacao
{
public:
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }
    const std::string &GetCidade() const { return m_cidade; }
    void SetCidade(const std::string &valor) { m_cidade = valor; }
    const std::string &GetRepresentacao() const { return m_representacao; }
    void SetRepresentacao(const std::string &valor) { m_representacao = valor; }

private:
    std::string m_codigo;
    std::string m_pais;
    std::string m_cidade;
    std::string m_representacao;
};

} // namespace zirk
