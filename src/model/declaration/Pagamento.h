#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroTabelas;

class ColetorPendencias;

// A payment or donation of the sheet "Pagamentos e Doações Efetuados": its code from the table of
// payment kinds, the beneficiary (or, for code 18, the domestic employee with the NIT), the dependant
// or alimentando an education payment was for, the value paid and the part reimbursed or not
// deductible. Which rules apply depends on the code.
class Pagamento
{
public:
    static constexpr const char *Ficha = "Pagamentos e Doações Efetuados";
    // The labels by which the pending issues name the fields.
    static constexpr const char *CampoCodigo = "Código do Pagamento";
    static constexpr const char *CampoPessoa = "Nome do Dependente / Alimentando";
    static constexpr const char *CampoNIT = "NIT do empregado doméstico";
    static constexpr const char *CampoNome = "Nome do Beneficiário";
    static constexpr const char *CampoNomeEmpregado = "Nome do empregado doméstico";
    static constexpr const char *CampoNI = "CPF/CNPJ do Beneficiário";
    static constexpr const char *CampoValorPago = "Valor do Pagamento ou Doação";
    static constexpr const char *CampoValorDedutivel = "Valor da parcela não dedutível ou reemboldada";
    static constexpr const char *CodigoInvalido = "Código de pagamentos e doações em branco ou inválido";

    // What a code asks for: the dependant (education of dependants) or the alimentando (education of
    // alimentandos) it was made for, and whether a part may be reimbursed or not deductible.
    static bool PedeDependente(const std::string &codigo);
    static bool PedeAlimentando(const std::string &codigo);
    static bool TemParcelaNaoDedutivel(const std::string &codigo);

    // The declarant's CPF serves only the check that the beneficiary is someone else.
    explicit Pagamento(std::string cpfDeclarante);

    int GetChaveDependente() const { return m_chaveDependente; }
    void SetChaveDependente(int valor) { m_chaveDependente = valor; }
    const std::string &GetNIT() const { return m_nit; }
    // The NIT and the CPF/CNPJ are kept without their mask characters.
    void SetNIT(const std::string &valor);
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    const std::string &GetNIBeneficiario() const { return m_niBeneficiario; }
    void SetNIBeneficiario(const std::string &valor);
    double GetValorPago() const { return m_valorPago; }
    void SetValorPago(double valor) { m_valorPago = valor; }
    double GetValorDedutivel() const { return m_valorDedutivel; }
    void SetValorDedutivel(double valor) { m_valorDedutivel = valor; }

    // Checks of a candidate value; the rules that depend on the code read the stored code.
    // A code outside the table raises the base Ezirk, neither error nor warning.
    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarNIT(const std::string &nit) const;
    // A warning for a bad CPF/CNPJ on the codes that ask for one; an error when it is the declarant's.
    void ValidarNIBeneficiario(const std::string &ni) const;
    // Without a name, the stored CPF/CNPJ must identify the beneficiary.
    void VerificarIdentificacaoBeneficiario() const;
    void ValidarNome(const std::string &nome) const;
    void ValidarNomeEmpregadoDomestico(const std::string &nome) const;
    void ValidarValorDedutivel(double valor) const;

    // Appends the pending issues of this payment, as row `item` of the sheet.
    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    void ValidarBeneficiario(ColetorPendencias &coletor) const;
    void ValidarEmpregadoDomestico(ColetorPendencias &coletor) const;

    std::string m_cpfDeclarante;
    int m_chaveDependente = 0;
    std::string m_nit;
    std::string m_nome;
    std::string m_codigo;
    std::string m_niBeneficiario;
    double m_valorPago = 0;
    double m_valorDedutivel = 0;
};

} // namespace zirk
