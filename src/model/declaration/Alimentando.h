#pragma once

#include <string>

namespace zirk {

// A person to whom the taxpayer pays alimony: only the name, with the running key that the
// education payments made for the person point at. No checks.
class Alimentando
{
public:
    int GetChave() const { return m_chave; }
    void SetChave(int valor) { m_chave = valor; }
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }

private:
    int m_chave = 0;
    std::string m_nome;
};

} // namespace zirk
