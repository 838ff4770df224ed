/*
 * Computes the simplified declaration: taxable, exempt and exclusively taxed incomes, the standard
 * discount that replaces the itemized deductions, the tax due and the tax paid. The amounts are
 * read from the registries by the declaration's id at each call, some typed into the
 * RendImpostoPago record and others carried over from capital gains, rural activity, foreign
 * currency and variable income. Taxable income feeds the discount, both feed the tax base, and the
 * base goes through the progressive table.
 */
#include "model/declaration/DeclaracaoSimplificada.h"

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/TotaisDaEntrega.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

#include <algorithm>

namespace zirk {

namespace {
// Readable names for the flag given to TotalCortado, which picks the holder's or the dependants'
// total.
constexpr bool Titular = false;
constexpr bool Dependentes = true;
} // namespace

DeclaracaoSimplificada::DeclaracaoSimplificada(IdDeclaracao *id)
    : Declaracao(id)
{
}

// ---- incomes

const RendImpostoPago &DeclaracaoSimplificada::Registro()
{
    // The record is fetched anew each time and dereferenced at once, so the registry must have one
    // for this id. Callers read a value from it and do not keep the reference.
    return *Cadastro<CadastroRendImpostoPago>().Recuperar(*m_id);
}

double DeclaracaoSimplificada::CalcularRendTribPF()
{
    return Registro().GetRendTribPFImpPago() + Registro().GetRendTribPFImpPagoDependentes();
}

double DeclaracaoSimplificada::CalcularTotalRendimentosTributaveis()
{
    // Holder and dependants are cut to cents apart, then the sum is cut again. Totals of 1000.109
    // and 500.209 enter as 1000.10 and 500.20 and give 1500.30, where cutting only their sum would
    // give 1500.31.
    return Cortar(TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular)
                  + TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes)
                  + ObterResultadoTributavelAR() + CalcularRendTribPF());
}

double DeclaracaoSimplificada::ObterIsentosTitular()
{
    return Registro().GetIsentosTitular();
}
double DeclaracaoSimplificada::ObterIsentosDependentes()
{
    return Registro().GetIsentosDependentes();
}
double DeclaracaoSimplificada::ObterExclusivosTitular()
{
    return Registro().GetExclusivosTitular();
}
double DeclaracaoSimplificada::ObterExclusivosDependentes()
{
    return Registro().GetExclusivosDependentes();
}

double DeclaracaoSimplificada::CalcularTotalRendimentosIsentos()
{
    // The typed amounts of holder and dependants are added to the lines carried over from other
    // sheets; an amount present in both places would count twice.
    return ObterIsentosTitular() + ObterIsentosDependentes() + CalcularTotalIsentosTransporte();
}

double DeclaracaoSimplificada::CalcularTotalRendimentosExclusivos()
{
    return ObterExclusivosTitular() + ObterExclusivosDependentes() + CalcularTotalExclusivosTransporte();
}

// ---- the transport lines

double DeclaracaoSimplificada::ObterIsentoGanhosCapital()
{
    auto transportes = Cadastro<CadastroGanhosCapital>().RecuperarTransportes(*m_id);
    // Capital gains may have no transport record for the declaration, and the exempt part is then
    // zero. The exempt part joins the single property, the reductions and the small-value sales,
    // while the exclusive part is read apart from the same record.
    return transportes ? transportes->GetTotalUnicoImovel() + transportes->GetTotalReducao()
            + transportes->GetTotalPequenoValor()
                       : 0;
}
double DeclaracaoSimplificada::ObterExclusivoGanhosCapital()
{
    auto transportes = Cadastro<CadastroGanhosCapital>().RecuperarTransportes(*m_id);
    return transportes ? transportes->GetTotalExclusivo() : 0;
}

double DeclaracaoSimplificada::CalcularTotalIsentosTransporte()
{
    // Foreign currency splits its result: the exempt gain on assets enters here, and the exclusive
    // gains on assets and on cash enter CalcularTotalExclusivosTransporte.
    return Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavelTotal(*m_id)
        + ObterIsentoGanhosCapital()
        + Cadastro<CadastroVariacaoCambial>().RecuperarTransportesVariacaoCambial(*m_id).GetIsentoBens();
}

double DeclaracaoSimplificada::CalcularTotalExclusivosTransporte()
{
    return ObterExclusivoGanhosCapital()
        + Cadastro<CadastroVariacaoCambial>().RecuperarTransportesVariacaoCambial(*m_id).GetExclusivoBens()
        + Cadastro<CadastroVariacaoCambial>().RecuperarTransportesVariacaoCambial(*m_id).GetExclusivoEspecie()
        + Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(*m_id)
        + Cadastro<CadastroRendaVariavelPlanilha>().CalcularGanhosLiquidosPlanilha(*m_id);
}

// ---- discount and tax

double DeclaracaoSimplificada::CalcularTotalDeducoes()
{
    return DescontoSimplificado(CalcularTotalRendimentosTributaveis());
}

double DeclaracaoSimplificada::DescontoSimplificado(double rendimentos)
{
    const double desconto = rendimentos * PercentualDesconto;
    // The discount follows the income until it reaches LimiteDesconto and stays there. Only the
    // percentage needs cutting to cents, as the limit is returned as it stands.
    return LimiteDesconto >= desconto ? Cortar(desconto) : LimiteDesconto;
}

double DeclaracaoSimplificada::CalcularBaseCalculo()
{
    // The income is computed once and used for both the base and the discount, so the two rest on
    // the same figure and the registries are not summed twice. The discount equals what
    // CalcularTotalDeducoes returns.
    const double rendimentos = CalcularTotalRendimentosTributaveis();
    return BaseCalculo(rendimentos, DescontoSimplificado(rendimentos));
}

double DeclaracaoSimplificada::CalcularImpostoDevido()
{
    return CalcularImpostoTabela(CalcularBaseCalculo());
}

double DeclaracaoSimplificada::CalcularCarneLeao()
{
    // When the registry cannot open this declaration the amount is zero, and the record is not
    // asked for.
    if (!Cadastro<CadastroRendImpostoPago>().PodeAbrirDeclaracao(*m_id))
        return 0;
    return Registro().GetImpComplementarPFImpPago() + Registro().GetImpComplementarPFImpPagoDependentes();
}

double DeclaracaoSimplificada::CalcularImpostoRetidoFonte()
{
    return TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular)
        + TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes);
}

double DeclaracaoSimplificada::ObterImpRendFonteLei()
{
    return Registro().GetImpRendFonteTit() + Registro().GetImpRendFonteDep();
}

double DeclaracaoSimplificada::CalcularTotalImpostoPago()
{
    // The withheld tax is summed as in CalcularImpostoRetidoFonte, so a change to one must be made
    // in the other. Of the tax under Lei nº 11.033/2004, only the amounts typed in the record
    // count here.
    return CalcularCarneLeao() + TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular)
        + TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes)
        + ObterImpRendFonteLei();
}

double DeclaracaoSimplificada::CalcularTotalIRFonteLei11033()
{
    // This total is wider than the one used for tax paid: it adds the tax from company shares and
    // from the variable income months to the typed amounts.
    return SomarImpostoRendaFonteParticipacoes() + ObterImpRendFonteLei()
        + Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoRendaFonteLei(*m_id);
}

// ---- obligation, check, saving

// A rural loss to offset exists only in a complete declaration: it is not asked here.
bool DeclaracaoSimplificada::VerificarObrigatoriedade()
{
    Cadastro<CadastroResultadoAR>().Recuperar(*m_id, false);
    // The rural revenue is tested only when the amounts alone do not already oblige the person to
    // declare.
    return ObrigadaPelosValores() || ObrigadaPelaReceitaRural();
}

// The simplified model has no tax paid of its own: its payments' stage follows its incomes.
void DeclaracaoSimplificada::VerificarPendencias(ListaPendencias &lista)
{
    // The common checks come first, then the incomes, the payments and last the totals of the
    // summary, and the issues are added to the same list in that order.
    Declaracao::VerificarPendencias(lista);
    VerificarPartes(lista, EtapaVerificacao::Rendimentos);
    VerificarPartes(lista, EtapaVerificacao::Pagamentos);
    TotaisDaEntrega::Verificar(*this, "Resumo da Declaração", lista);
}

} // namespace zirk
