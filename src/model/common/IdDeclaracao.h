#pragma once

#include <memory>
#include <string>

namespace zirk {

// The key of one stored declaration and its entry in the index of declarations. Two keys name the
// same declaration when their IDDeclaracao texts are equal.
class IdDeclaracao
{
public:
    explicit IdDeclaracao(std::string idDeclaracao = "")
        : m_idDeclaracao(std::move(idDeclaracao))
    {
    }

    const std::string &GetIDDeclaracao() const { return m_idDeclaracao; }
    void SetIDDeclaracao(const std::string &valor) { m_idDeclaracao = valor; }
    const std::string &GetCPF() const { return m_cpf; }
    // Keeps the first 11 characters once '-', '.', '/' and '_' are removed.
    void SetCPF(const std::string &cpf);
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    bool GetGerada() const { return m_gerada; }
    void SetGerada(bool valor) { m_gerada = valor; }
    // Tri-state: 1 rectifying, 0 first declaration, 255 not informed.
    int GetRetificadora() const { return m_retificadora; }
    void SetRetificadora(int valor) { m_retificadora = valor; }
    bool GetCompleta() const { return m_completa; }
    void SetCompleta(bool valor) { m_completa = valor; }
    const std::string &GetRecibo() const { return m_recibo; }
    void SetRecibo(const std::string &valor) { m_recibo = valor; }

    // The CPF in its mask when it has 11 characters, else as stored.
    std::string GetCPFFormatado() const;

    // Raise EErroZirk with the message of the field check.
    static void ValidarNome(const std::string &nome);
    static void ValidarCPF(const std::string &cpf);

    bool MesmaDeclaracao(const IdDeclaracao &outra) const { return m_idDeclaracao == outra.m_idDeclaracao; }

private:
    std::string m_idDeclaracao;
    std::string m_cpf;
    std::string m_nome;
    bool m_gerada = false;
    int m_retificadora = 0;
    bool m_completa = false;
    std::string m_recibo;
};

using IdDeclaracaoPtr = std::shared_ptr<IdDeclaracao>;

} // namespace zirk
