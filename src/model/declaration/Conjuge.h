#pragma once

#include <string>

namespace zirk {

// The spouse's data as the spouse declared them, shown on the identification sheet.
class Conjuge
{
public:
    static constexpr const char *Ficha = "Informações do Cônjuge";

    // The declarant's CPF, used only to refuse a spouse with the same number.
    explicit Conjuge(std::string cpfDeclarante = "")
        : m_cpfDeclarante(std::move(cpfDeclarante))
    {
    }

    const std::string &GetCPF() const { return m_cpf; }
    void SetCPF(const std::string &valor) { m_cpf = valor; }
    std::string GetCPFFormatado() const;
    const std::string &GetCPFDeclarante() const { return m_cpfDeclarante; }
    double GetBaseCalculo() const { return m_baseCalculo; }
    void SetBaseCalculo(double valor) { m_baseCalculo = valor; }
    double GetImpostoRetidoFonte() const { return m_impostoRetidoFonte; }
    void SetImpostoRetidoFonte(double valor) { m_impostoRetidoFonte = valor; }
    double GetCarneLeao() const { return m_carneLeao; }
    void SetCarneLeao(double valor) { m_carneLeao = valor; }
    double GetRendIsentos() const { return m_rendIsentos; }
    void SetRendIsentos(double valor) { m_rendIsentos = valor; }
    double GetRendTribExclusiva() const { return m_rendTribExclusiva; }
    void SetRendTribExclusiva(double valor) { m_rendTribExclusiva = valor; }
    // Tri-states: 1 yes, 0 no, 255 not informed.
    int GetBensComunsInformados() const { return m_bensComunsInformados; }
    void SetBensComunsInformados(int valor) { m_bensComunsInformados = valor; }
    int GetEhSimplificada() const { return m_ehSimplificada; }
    void SetEhSimplificada(int valor) { m_ehSimplificada = valor; }

    // An empty CPF is accepted; raises EErroZirk for an invalid one or the declarant's own.
    void ValidarCPF(const std::string &cpf) const;

    // Base − (withheld + carnê-leão) + exempt + exclusive; never negative.
    double CalcularResultado() const;
    double CalcularTotalImpostoPago() const;

private:
    std::string m_cpf;
    std::string m_cpfDeclarante;
    double m_baseCalculo = 0;
    double m_impostoRetidoFonte = 0;
    double m_carneLeao = 0;
    double m_rendIsentos = 0;
    double m_rendTribExclusiva = 0;
    int m_bensComunsInformados = 255;
    int m_ehSimplificada = 255;
};

} // namespace zirk
