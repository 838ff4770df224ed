#pragma once

#include "model/declaration/IRepositorioRendTribExclusiva.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

class CadastroRendPJ;
class CadastroRendaVariavel;
class CadastroRendaVariavelPlanilha;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;

// The incomes taxed exclusively at source: the record the declarant types, and the lines carried over
// from the incomes from legal entities (the 13th salaries) and the capital-gains, foreign-currency
// and variable-income demonstratives, worked out afresh on every call from their registries.
class CadastroRendTribExclusiva : public CadastroRegistro<RendTribExclusiva>
{
public:
    CadastroRendTribExclusiva(std::shared_ptr<IRepositorioRendTribExclusiva> repositorio,
                              std::shared_ptr<CadastroRendPJ> rendPJ,
                              std::shared_ptr<CadastroRendaVariavel> rendaVariavel,
                              std::shared_ptr<CadastroRendaVariavelPlanilha> planilha,
                              std::shared_ptr<CadastroGanhosCapital> ganhosCapital,
                              std::shared_ptr<CadastroVariacaoCambial> variacaoCambial);

    // 0 in a simplified declaration.
    double ObterDecimoTerceiroTitular(const IdDeclaracao &id);
    double ObterDecimoTerceiroDependentes(const IdDeclaracao &id);
    double ObterGanhosCapital(const IdDeclaracao &id);
    double ObterMoedaEstrangeira(const IdDeclaracao &id);
    double ObterMoedaEspecie(const IdDeclaracao &id);
    // The net gains of the variable-income sheet and of the investment-fund worksheet.
    double CalcularRendaVariavel(const IdDeclaracao &id);
    // Lines 01 to 09 of the sheet.
    double CalcularTotal(const IdDeclaracao &id);
    // The total less the dependants' lines; never below 0.
    double CalcularTotalTitular(const IdDeclaracao &id);

    // What the declaration counts as exclusively taxed beside the lines it takes on its own: the
    // foreign-currency gains, the financial investments and the other incomes.
    double CalcularTotalRendTribExclusiva(const IdDeclaracao &id);

private:
    std::shared_ptr<CadastroRendPJ> m_rendPJ;
    std::shared_ptr<CadastroRendaVariavel> m_rendaVariavel;
    std::shared_ptr<CadastroRendaVariavelPlanilha> m_planilha;
    std::shared_ptr<CadastroGanhosCapital> m_ganhosCapital;
    std::shared_ptr<CadastroVariacaoCambial> m_variacaoCambial;
};

// The incomes taxed at source of the complete model.
template<>
struct NaDeclaracao<CadastroRendTribExclusiva>
    : VerificadaNaFicha<Modelos::Completa, EtapaVerificacao::Rendimentos, RendTribExclusiva::Ficha>
{
};

} // namespace zirk
