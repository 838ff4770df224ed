/*
 * Builds the lines and totals of the incomes taxed exclusively at source by adding what the
 * declarant's record holds to what other registries compute. Each carried-over line has one small
 * method that asks its source registry, and the totals are sums of those methods and of the
 * record's fields. Nothing is written back to the record, so a total reflects its sources at the
 * moment of the call.
 */
#include "model/declaration/CadastroRendTribExclusiva.h"

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

namespace zirk {

// Ownership of the registries is shared with the caller. The methods below dereference these
// pointers without testing them, so all of them must be given.
CadastroRendTribExclusiva::CadastroRendTribExclusiva(
    std::shared_ptr<IRepositorioRendTribExclusiva> repositorio, std::shared_ptr<CadastroRendPJ> rendPJ,
    std::shared_ptr<CadastroRendaVariavel> rendaVariavel,
    std::shared_ptr<CadastroRendaVariavelPlanilha> planilha,
    std::shared_ptr<CadastroGanhosCapital> ganhosCapital,
    std::shared_ptr<CadastroVariacaoCambial> variacaoCambial)
    : CadastroRegistro(std::move(repositorio))
    , m_rendPJ(std::move(rendPJ))
    , m_rendaVariavel(std::move(rendaVariavel))
    , m_planilha(std::move(planilha))
    , m_ganhosCapital(std::move(ganhosCapital))
    , m_variacaoCambial(std::move(variacaoCambial))
{
}

double CadastroRendTribExclusiva::ObterDecimoTerceiroTitular(const IdDeclaracao &id)
{
    // The 0 of the simplified model comes from CadastroRendPJ, which tests the model; no test is
    // repeated here.
    return m_rendPJ->CalcularTotalDecimoTerceiroTitular(id);
}

double CadastroRendTribExclusiva::ObterDecimoTerceiroDependentes(const IdDeclaracao &id)
{
    return m_rendPJ->CalcularTotalDecimoTerceiroDependentes(id);
}

double CadastroRendTribExclusiva::ObterGanhosCapital(const IdDeclaracao &id)
{
    return m_ganhosCapital->RecuperarTransportes(id)->GetTotalExclusivo();
}

double CadastroRendTribExclusiva::ObterMoedaEstrangeira(const IdDeclaracao &id)
{
    // Only the part on assets; the part in cash is a separate field of the same transport, read by
    // ObterMoedaEspecie, and the totals need both.
    return m_variacaoCambial->RecuperarTransportesVariacaoCambial(id).GetExclusivoBens();
}

double CadastroRendTribExclusiva::ObterMoedaEspecie(const IdDeclaracao &id)
{
    return m_variacaoCambial->RecuperarTransportesVariacaoCambial(id).GetExclusivoEspecie();
}

double CadastroRendTribExclusiva::CalcularRendaVariavel(const IdDeclaracao &id)
{
    return m_rendaVariavel->CalcularGanhosLiquidosRendaVariavel(id)
        + m_planilha->CalcularGanhosLiquidosPlanilha(id);
}

double CadastroRendTribExclusiva::CalcularTotal(const IdDeclaracao &id)
{
    const RendTribExclusiva &r = *Recuperar(id);
    // The dependants enter through two terms, ObterTotalDependentes and their 13th salary.
    // CalcularTotalTitular subtracts exactly these, so another dependants' term added here must be
    // subtracted there too.
    return ObterGanhosCapital(id) + ObterMoedaEstrangeira(id) + ObterMoedaEspecie(id)
        + CalcularRendaVariavel(id) + r.GetRendAplicacoesFinanceiras() + r.GetOutros()
        + ObterDecimoTerceiroTitular(id) + r.ObterTotalDependentes() + ObterDecimoTerceiroDependentes(id);
}

double CadastroRendTribExclusiva::CalcularTotalTitular(const IdDeclaracao &id)
{
    double titular
        = CalcularTotal(id) - (ObterDecimoTerceiroDependentes(id) + Recuperar(id)->ObterTotalDependentes());
    // With a total of 1000, dependants' 13th salaries of 150 and other dependants' lines of 250,
    // the holder keeps 600. If the holder's own lines sum to -50, the result is 0.
    return titular < 0 ? 0 : titular;
}

double CadastroRendTribExclusiva::CalcularTotalRendTribExclusiva(const IdDeclaracao &id)
{
    const RendTribExclusiva &registro = *Recuperar(id);
    // Leaves out capital gains, variable income, 13th salaries and the dependants' lines, so it is
    // not interchangeable with CalcularTotal: 100 of currency, 300 of investments and 50 of others
    // give 450.
    return ObterMoedaEstrangeira(id) + ObterMoedaEspecie(id) + registro.GetRendAplicacoesFinanceiras()
        + registro.GetOutros();
}

} // namespace zirk
