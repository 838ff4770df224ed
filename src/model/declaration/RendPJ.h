#pragma once

#include "model/common/Pendencia.h"

#include <memory>
#include <string>

namespace zirk {

class ColetorPendencias;

// A taxable income paid by a legal entity (or an individual acting as source) to the holder or to
// a dependant: the source's CNPJ/CPF and name, the income, the tax withheld, the 13th salary and
// the official social security. The declarant's CPF is kept only to refuse it as the holder's source.
class RendPJ
{
public:
    static constexpr const char *FichaTitular = "Rendimentos Tributáveis Recebidos de PJ pelo Titular";
    static constexpr const char *FichaDependentes
        = "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes";

    // The sheets, the wizard and the store build incomes with the declarant's CPF.
    static std::unique_ptr<RendPJ> Create(const std::string &cpfDeclarante)
    {
        return std::make_unique<RendPJ>(cpfDeclarante);
    }
    // The readers of the delivery text know no declarant.
    static std::unique_ptr<RendPJ> CreateSemCPF() { return std::make_unique<RendPJ>(); }

    RendPJ() = default;
    explicit RendPJ(std::string cpfDeclarante)
        : m_cpfDeclarante(std::move(cpfDeclarante))
    {
    }

    const std::string &GetCGCCPF() const { return m_cgccpf; }
    // Without the mask, at most 14 characters.
    void SetCGCCPF(const std::string &valor);
    const std::string &GetNomeFontePagadora() const { return m_nomeFontePagadora; }
    void SetNomeFontePagadora(const std::string &valor) { m_nomeFontePagadora = valor; }
    double GetRendimentos() const { return m_rendimentos; }
    void SetRendimentos(double valor) { m_rendimentos = valor; }
    double GetImpostoRetidoFonte() const { return m_impostoRetidoFonte; }
    void SetImpostoRetidoFonte(double valor) { m_impostoRetidoFonte = valor; }
    double GetDecimoTerceiro() const { return m_decimoTerceiro; }
    void SetDecimoTerceiro(double valor) { m_decimoTerceiro = valor; }
    double GetPrevidenciaOficial() const { return m_previdenciaOficial; }
    void SetPrevidenciaOficial(double valor) { m_previdenciaOficial = valor; }
    bool GetEhDependente() const { return m_ehDependente; }
    void SetEhDependente(bool valor) { m_ehDependente = valor; }
    const std::string &GetCpfBeneficiario() const { return m_cpfBeneficiario; }
    // Without the mask, at most 11 characters.
    void SetCpfBeneficiario(const std::string &valor);

    // The CPF or CNPJ mask by the length; any other length as stored.
    std::string GetCGCCPFFormatado() const;

    // Checks of a candidate value; each raises EErroZirk with the field's message.
    void ValidarCGCCPF(const std::string &cgccpf) const;
    void ValidarCGCCPFDiferenteDeclarante(const std::string &cgccpf) const;
    void ValidarCpfBeneficiario(const std::string &cpf) const;
    void ValidarCpfBeneficiarioDiferenteFonte() const;

    // Appends the pending issues of this income, as row `item` of its sheet; the values that must
    // be there depend on the model of the declaration.
    void Validar(ListaPendencias &pendencias, int item, bool completa) const;

private:
    void ValidarFonte(ColetorPendencias &coletor) const;
    bool FaltamValores(bool completa) const;

    std::string m_cgccpf;
    std::string m_nomeFontePagadora;
    double m_rendimentos = 0;
    double m_impostoRetidoFonte = 0;
    double m_decimoTerceiro = 0;
    double m_previdenciaOficial = 0;
    bool m_ehDependente = false;
    std::string m_cpfBeneficiario;
    std::string m_cpfDeclarante;
};

} // namespace zirk
