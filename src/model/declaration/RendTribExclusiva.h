#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroRendPJ;
class CadastroRendaVariavel;
class CadastroRendaVariavelPlanilha;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;

// The sheet of incomes taxed exclusively at source: what the declarant types, and the lines carried
// over from the incomes from legal entities (the 13th salaries), the capital-gains, foreign-currency
// and variable-income demonstratives, worked out afresh on every call through the registries the
// repository hands over.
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

    // Where the carried-over lines are read; not owned.
    void SetCadastroRendPJ(CadastroRendPJ *cadastro) { m_rendPJ = cadastro; }
    void SetCadastroRendaVariavel(CadastroRendaVariavel *cadastro) { m_rendaVariavel = cadastro; }
    void SetCadastroRendaVariavelPlanilha(CadastroRendaVariavelPlanilha *cadastro) { m_planilha = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital *cadastro) { m_ganhosCapital = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial *cadastro) { m_variacaoCambial = cadastro; }

    // 0 in a simplified declaration.
    double ObterDecimoTerceiroTitular() const;
    double ObterDecimoTerceiroDependentes() const;
    double ObterGanhosCapital() const;
    double ObterMoedaEstrangeira() const;
    double ObterMoedaEspecie() const;
    // The net gains of the variable-income sheet and of the investment-fund worksheet.
    double CalcularRendaVariavel() const;
    double ObterTotalDependentes() const { return m_rendDependentes; }
    // Lines 01 to 09 of the sheet.
    double CalcularTotal() const;
    // The total less the dependants' lines; never below 0.
    double CalcularTotalTitular() const;

    // Run when the user leaves the field: a negative value raises EErroZirk "Valor negativo"; any
    // other failure of the money check passes unchanged.
    void ValidarAplicacoesFinanceiras(double valor) const;
    void ValidarOutros(double valor) const;

    void Validar(ListaPendencias &pendencias) const;

private:
    CadastroRendPJ &RendPJ() const;
    CadastroRendaVariavel &RendaVariavel() const;
    CadastroRendaVariavelPlanilha &Planilha() const;
    CadastroGanhosCapital &GanhosCapital() const;
    CadastroVariacaoCambial &VariacaoCambial() const;

    IdDeclaracao m_id;
    double m_rendAplicacoesFinanceiras = 0;
    double m_outros = 0;
    double m_rendDependentes = 0;
    std::string m_descricaoOutros;
    CadastroRendPJ *m_rendPJ = nullptr;
    CadastroRendaVariavel *m_rendaVariavel = nullptr;
    CadastroRendaVariavelPlanilha *m_planilha = nullptr;
    CadastroGanhosCapital *m_ganhosCapital = nullptr;
    CadastroVariacaoCambial *m_variacaoCambial = nullptr;
};

} // namespace zirk
