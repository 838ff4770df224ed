#pragma once

#include "base/text/DataHora.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroTabelas;

// A dependant of the sheet "Dependentes": relation code, name, birth date and CPF, with the running
// key that the education payments made for the dependant point at.
class Dependente
{
public:
    static constexpr const char *Ficha = "Dependentes";
    // Deduction per dependant in the complete model.
    static constexpr double Deducao = 1516.32;
    // The labels by which the pending issues name the fields.
    static constexpr const char *CampoCodigo = "Código do Dependente";
    static constexpr const char *CampoNome = "Nome do Dependente";
    static constexpr const char *CampoData = "Data de Nascimento";
    static constexpr const char *CampoCPF = "CPF do Dependente";
    static constexpr const char *CodigoInvalido = "Código de dependente em branco ou inválido";

    // The declarant's CPF serves only the check that the dependant is someone else.
    explicit Dependente(std::string cpfDeclarante);

    int GetChaveBeneficiario() const { return m_chaveBeneficiario; }
    void SetChaveBeneficiario(int valor) { m_chaveBeneficiario = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    const std::string &GetCPF() const { return m_cpf; }
    void SetCPF(const std::string &valor) { m_cpf = valor; }
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    TDateTime GetDataNascimento() const { return m_dataNascimento; }
    void SetDataNascimento(TDateTime valor) { m_dataNascimento = valor; }

    // Checks of a candidate value; each raises EErroZirk with the field's message.
    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarCPF(const std::string &cpf) const;
    void ValidarDataNascimento(const std::string &data) const;
    void ValidarNome(const std::string &nome) const;
    // Checks of the stored record: the CPF that the relation and the age ask for, and the birth year
    // that the relation allows. For code 31 the dependant must be ten years older than the reference
    // date (the taxpayer's birth date); short of that it is only a warning.
    void VerificarCPFObrigatorio() const;
    void VerificarIdade(TDateTime referencia) const;

    // Appends the pending issues of this dependant, as row `item` of the sheet.
    void Validar(ListaPendencias &pendencias, int item, TDateTime referencia,
                 const CadastroTabelas &tabelas) const;

private:
    void VerificarDezAnosMaisVelho(TDateTime referencia) const;

    int m_chaveBeneficiario = 0;
    std::string m_codigo;
    std::string m_cpf;
    std::string m_cpfDeclarante;
    std::string m_nome;
    TDateTime m_dataNascimento = DataVazia;
};

} // namespace zirk
