#pragma once

#include <string>

namespace zirk {

// One row of a "Quadro auxiliar para transporte de valor": a description and its value, itemising
// one line of an income sheet before the total is carried to it. Nothing checks a row: whether a
// sheet refuses an empty description or a value of 0 is the sheet's business.
class RendEspecificacao
{
public:
    int GetChave() const { return m_chave; }
    void SetChave(int valor) { m_chave = valor; }
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    double GetValor() const { return m_valor; }
    void SetValor(double valor) { m_valor = valor; }

private:
    int m_chave = 0;
    std::string m_nome;
    double m_valor = 0;
};

} // namespace zirk
