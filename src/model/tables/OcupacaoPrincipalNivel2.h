#pragma once

#include <string>

namespace zirk {

// A second-level occupation as read from its file, with the code of the group it belongs to.
class OcupacaoPrincipalNivel2
{
public:
    const std::string &GetCodigoNivel1() const { return m_codigoNivel1; }
    void SetCodigoNivel1(const std::string &valor) { m_codigoNivel1 = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    const std::string &GetDescricao() const { return m_descricao; }
    void SetDescricao(const std::string &valor) { m_descricao = valor; }

private:
    std::string m_codigoNivel1;
    std::string m_codigo;
    std::string m_descricao;
};

} // namespace zirk
