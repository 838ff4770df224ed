#pragma once

#include <string>

namespace zirk {

// One acquisition-cost line of a sale of shares or quotas. The weighted unit cost is a long
// double: the capital-gains program keeps it in extended precision and so does this record.
class CustoAquisicaoParticipacaoSocietaria
{
public:
    int GetCodigoEspecie() const { return m_codigoEspecie; }
    void SetCodigoEspecie(int valor) { m_codigoEspecie = valor; }
    const std::string &GetDescricaoEspecie() const { return m_descricaoEspecie; }
    void SetDescricaoEspecie(const std::string &valor) { m_descricaoEspecie = valor; }
    int GetQuantidadeAlienada() const { return m_quantidadeAlienada; }
    void SetQuantidadeAlienada(int valor) { m_quantidadeAlienada = valor; }
    long double GetValorPonderado() const { return m_valorPonderado; }
    void SetValorPonderado(long double valor) { m_valorPonderado = valor; }
    double GetValorCusto() const { return m_valorCusto; }
    void SetValorCusto(double valor) { m_valorCusto = valor; }

private:
    int m_codigoEspecie = 0;
    std::string m_descricaoEspecie;
    int m_quantidadeAlienada = 0;
    long double m_valorPonderado = 0;
    double m_valorCusto = 0;
};

} // namespace zirk
