/*
 * Builds the exempt income total of a declaration from its own record and from amounts worked out
 * in the rural, capital gains, foreign currency and profits registries. Those amounts are fetched
 * on each call and not kept here, so a change in a source registry shows in the next total. The
 * holder's share is derived last, by taking the dependants' amounts out of the full total.
 */
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"

namespace zirk {

CadastroRendIsentosNaoTributaveis::CadastroRendIsentosNaoTributaveis(
    std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio,
    std::shared_ptr<CadastroResultadoAR> resultadoAR, std::shared_ptr<CadastroGanhosCapital> ganhosCapital,
    std::shared_ptr<CadastroVariacaoCambial> variacaoCambial,
    std::shared_ptr<CadastroRendLucrosDividendos> lucrosDividendos)
    : CadastroRegistro(std::move(repositorio))
    , m_resultadoAR(std::move(resultadoAR))
    , m_ganhosCapital(std::move(ganhosCapital))
    , m_variacaoCambial(std::move(variacaoCambial))
    , m_lucrosDividendos(std::move(lucrosDividendos))
{
}

double CadastroRendIsentosNaoTributaveis::CalcularIsentoRural(const IdDeclaracao &id)
{
    return m_resultadoAR->CalcularResultadoNaoTributavelTotal(id);
}

double CadastroRendIsentosNaoTributaveis::ObterTransportePequeno(const IdDeclaracao &id)
{
    return m_ganhosCapital->RecuperarTransportes(id)->GetTotalPequenoValor();
}

double CadastroRendIsentosNaoTributaveis::ObterTransporteUnico(const IdDeclaracao &id)
{
    return m_ganhosCapital->RecuperarTransportes(id)->GetTotalUnicoImovel();
}

double CadastroRendIsentosNaoTributaveis::ObterTransporteOutros(const IdDeclaracao &id)
{
    return m_ganhosCapital->RecuperarTransportes(id)->GetTotalReducao();
}

double CadastroRendIsentosNaoTributaveis::ObterTransporteMoeda(const IdDeclaracao &id)
{
    return m_variacaoCambial->RecuperarTransportesVariacaoCambial(id).GetIsentoBens();
}

// Joins two sources: with 100 from the capital gains and 50 from foreign currency it gives 150.
// Adding it to either of its parts would count that part twice.
double CadastroRendIsentosNaoTributaveis::ObterTransporteReducao(const IdDeclaracao &id)
{
    return ObterTransporteOutros(id) + ObterTransporteMoeda(id);
}

double CadastroRendIsentosNaoTributaveis::CalcularAvisoTotalTransportado(const IdDeclaracao &id)
{
    // The capital gains' lines are read once for the three of them.
    auto transportes = m_ganhosCapital->RecuperarTransportes(id);
    // The small-value, single-property and reduction amounts plus the currency part, the same four
    // that the ObterTransporte methods give one by one.
    return transportes->GetTotalUnicoImovel() + ObterTransporteMoeda(id) + transportes->GetTotalPequenoValor()
        + transportes->GetTotalReducao();
}

double CadastroRendIsentosNaoTributaveis::CalcularAvisoTotalTransporte(const IdDeclaracao &id)
{
    // The record's informed amounts and the transported ones are separate addends; CalcularTotal
    // takes both through this call and must not add a transport again.
    return Recuperar(id)->CalcularAvisoTotalInformado() + CalcularAvisoTotalTransportado(id);
}

double CadastroRendIsentosNaoTributaveis::CalcularLucrosDividendosDependentes(const IdDeclaracao &id)
{
    auto linhas = m_lucrosDividendos->Recuperar(id, FamiliaRendLucrosDividendos::Lista);
    double total = 0;
    // Every line whose type is not Titular counts as a dependant's; an empty list gives 0.
    for (int i = 0; i < linhas->Quantidade(); ++i)
        if (linhas->GetItem(i)->GetTipo() != RendLucrosDividendos::Titular)
            total += linhas->GetItem(i)->GetValor();
    return total;
}

double CadastroRendIsentosNaoTributaveis::CalcularTotal(const IdDeclaracao &id)
{
    const RendIsentosNaoTributaveis &r = *Recuperar(id);
    // The profits line enters whole, dependants' part included, while the dependants' other
    // amounts come in through ObterTotalDependentes at the end. CalcularTotalTitular relies on
    // this: a term added here for dependants has to be subtracted there too.
    return CalcularIsentoRural(id) + r.GetIsentoLucros() + r.GetIsentoIndenizacao() + r.GetIsentoPeculio()
        + r.GetIsentoAposentadoria() + r.GetIsentoPoupanca() + r.GetIsentoPensao() + r.GetIsentoSocio()
        + r.GetIsentoBolsa() + r.GetIsentoPatrimonio() + r.GetIsentoOutros()
        + CalcularAvisoTotalTransporte(id) + r.ObterTotalDependentes();
}

double CadastroRendIsentosNaoTributaveis::CalcularTotalTitular(const IdDeclaracao &id)
{
    // The profits line holds the holder's and the dependants' together.
    double titular = CalcularTotal(id)
        - (Recuperar(id)->ObterTotalDependentes() + CalcularLucrosDividendosDependentes(id));
    // The profits lines come from another registry than the record's profits amount, so the
    // subtraction can exceed the total; the result then stops at 0.
    return titular < 0 ? 0 : titular;
}

} // namespace zirk
