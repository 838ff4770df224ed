#include "model/declaration/RendTribExclusiva.h"

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Texto.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

namespace zirk {

namespace {

void ValidarSinal(double valor)
{
    RelancarNaFicha<EValorMonetarioNegativo>([&] { Validador::ValidarValorNaoNegativo(valor); });
}

// In the whole-sheet check the sign steps report the sign only: a value too large or with more than
// two decimals is the money check's issue, and a validation run must not stop on bad data.
void SoOSinal(double valor)
{
    try {
        ValidarSinal(valor);
    } catch (const EValorMonetarioInvalido &) {
    }
}

} // namespace

void RendTribExclusiva::SetDescricaoOutros(const std::string &valor)
{
    m_descricaoOutros = Texto::Copiar(valor, 0, TamanhoDescricao);
}

CadastroRendPJ &RendTribExclusiva::RendPJ() const
{
    if (!m_rendPJ)
        throw Exception(
            "Rendimentos de tributação exclusiva sem o cadastro de rendimentos de pessoa jurídica.");
    return *m_rendPJ;
}

CadastroRendaVariavel &RendTribExclusiva::RendaVariavel() const
{
    if (!m_rendaVariavel)
        throw Exception("Rendimentos de tributação exclusiva sem o cadastro de renda variável.");
    return *m_rendaVariavel;
}

CadastroRendaVariavelPlanilha &RendTribExclusiva::Planilha() const
{
    if (!m_planilha)
        throw Exception("Rendimentos de tributação exclusiva sem o cadastro da planilha de fundos.");
    return *m_planilha;
}

CadastroGanhosCapital &RendTribExclusiva::GanhosCapital() const
{
    if (!m_ganhosCapital)
        throw Exception("Rendimentos de tributação exclusiva sem o cadastro de ganhos de capital.");
    return *m_ganhosCapital;
}

CadastroVariacaoCambial &RendTribExclusiva::VariacaoCambial() const
{
    if (!m_variacaoCambial)
        throw Exception("Rendimentos de tributação exclusiva sem o cadastro de moeda estrangeira.");
    return *m_variacaoCambial;
}

double RendTribExclusiva::ObterDecimoTerceiroTitular() const
{
    return RendPJ().CalcularTotalDecimoTerceiroTitular(m_id);
}

double RendTribExclusiva::ObterDecimoTerceiroDependentes() const
{
    return RendPJ().CalcularTotalDecimoTerceiroDependentes(m_id);
}

double RendTribExclusiva::ObterGanhosCapital() const
{
    return GanhosCapital().RecuperarTransportes(m_id)->GetTotalExclusivo();
}

double RendTribExclusiva::ObterMoedaEstrangeira() const
{
    return VariacaoCambial().RecuperarTransportesVariacaoCambial(m_id).GetExclusivoBens();
}

double RendTribExclusiva::ObterMoedaEspecie() const
{
    return VariacaoCambial().RecuperarTransportesVariacaoCambial(m_id).GetExclusivoEspecie();
}

double RendTribExclusiva::CalcularRendaVariavel() const
{
    return RendaVariavel().CalcularGanhosLiquidosRendaVariavel(m_id)
        + Planilha().CalcularGanhosLiquidosPlanilha(m_id);
}

double RendTribExclusiva::CalcularTotal() const
{
    return ObterGanhosCapital() + ObterMoedaEstrangeira() + ObterMoedaEspecie() + CalcularRendaVariavel()
        + m_rendAplicacoesFinanceiras + m_outros + ObterDecimoTerceiroTitular() + ObterTotalDependentes()
        + ObterDecimoTerceiroDependentes();
}

double RendTribExclusiva::CalcularTotalTitular() const
{
    double titular = CalcularTotal() - (ObterDecimoTerceiroDependentes() + ObterTotalDependentes());
    return titular < 0 ? 0 : titular;
}

void RendTribExclusiva::ValidarAplicacoesFinanceiras(double valor) const
{
    ValidarSinal(valor);
}

void RendTribExclusiva::ValidarOutros(double valor) const
{
    ValidarSinal(valor);
}

void RendTribExclusiva::Validar(ListaPendencias &pendencias) const
{
    ColetorPendencias coletor(pendencias, Ficha, 0);
    coletor.Verificar(CampoAplicacoesFinanceiras, [&] { SoOSinal(m_rendAplicacoesFinanceiras); });
    coletor.Verificar(CampoOutros, [&] { SoOSinal(m_outros); });
    coletor.VerificarValorNaoNegativo(CampoAplicacoesFinanceiras, m_rendAplicacoesFinanceiras);
    coletor.VerificarValorNaoNegativo(CampoOutros, m_outros);
    coletor.VerificarValorNaoNegativo("Rendimento Tributação Exclusiva Recebido pelos Dependentes",
                                      m_rendDependentes);
}

} // namespace zirk
