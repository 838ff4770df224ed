#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// The sheet of incomes taxed exclusively at source: what the declarant types. The lines carried over
// from the incomes from legal entities (the 13th salaries), the capital-gains, foreign-currency and
// variable-income demonstratives, and the totals that add them, are its registry's
// (CadastroRendTribExclusiva).
class RendTribExclusiva
{
public:
    static constexpr const char *Ficha = "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva";
    static constexpr const char *CampoAplicacoesFinanceiras = "Rendimentos de Aplicações Financeiras";
    static constexpr const char *CampoOutros = "Outros (Especifique):";
    static constexpr size_t TamanhoDescricao = 60;

    explicit RendTribExclusiva(IdDeclaracao id)
        : m_id(std::move(id))
    {
    }

    const IdDeclaracao &GetIdDeclaracao() const { return m_id; }

    // The amounts are kept as given.
    double GetRendAplicacoesFinanceiras() const { return m_rendAplicacoesFinanceiras; }
    void SetRendAplicacoesFinanceiras(double valor) { m_rendAplicacoesFinanceiras = valor; }
    double GetOutros() const { return m_outros; }
    void SetOutros(double valor) { m_outros = valor; }
    // The dependants' exclusively taxed incomes other than the 13th salary.
    double GetRendDependentes() const { return m_rendDependentes; }
    void SetRendDependentes(double valor) { m_rendDependentes = valor; }
    const std::string &GetDescricaoOutros() const { return m_descricaoOutros; }
    void SetDescricaoOutros(const std::string &valor);

    double ObterTotalDependentes() const { return m_rendDependentes; }

    // Run when the user leaves the field: a negative value raises EErroZirk "Valor negativo"; any
    // other failure of the money check passes unchanged.
    void ValidarAplicacoesFinanceiras(double valor) const;
    void ValidarOutros(double valor) const;

    void Validar(ListaPendencias &pendencias) const;

private:
    IdDeclaracao m_id;
    double m_rendAplicacoesFinanceiras = 0;
    double m_outros = 0;
    double m_rendDependentes = 0;
    std::string m_descricaoOutros;
};

} // namespace zirk
