#include "model/declaration/RendTribExclusiva.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"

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
