/*
 * Fills the summary and transport records by asking the declaration, or the registries reached
 * through it, for the figures and storing the answers. Each public method finds the declaration by
 * the record's key and returns before writing when there is none. The complete summary is split
 * into four passes, while the simplified summary and the transports are filled in one go. Little
 * arithmetic is done here: some parts are added together and the signed tax balance is split into
 * a refund and an amount to pay. Only the complete tax pass depends on the order of its lines.
 */
#include "model/declaration/ControladorResumos.h"

#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

namespace zirk {

namespace {
double Positivo(double valor)
{
    // Turns a negative balance into 0, so that a refund never shows as a negative amount to pay.
    return valor > 0 ? valor : 0;
}

using RendPF = CadastroRendimentosPFExterior;
// Names for the bool handed to TotalCortado, which would be unreadable at the calls: false selects
// the holder, true the dependants.
constexpr bool Titular = false;
constexpr bool Dependentes = true;
} // namespace

void ControladorResumos::CalcularResumoCompleta(CalculosResumoCompleta &resumo)
{
    DeclaracaoCompleta *declaracao = m_cadastro.RecuperarCompleta(resumo.GetIdDeclaracao());
    // Every write comes after this test, so a failed lookup cannot leave the record half filled.
    if (!declaracao)
        return;
    // The passes do not read each other's results from the record: the tax pass reads back only
    // values it has set itself. A new line that reads a value from another pass would make this
    // order matter.
    PreencherRendimentos(*declaracao, resumo);
    PreencherDeducoes(*declaracao, resumo);
    PreencherImposto(*declaracao, resumo);
    PreencherPatrimonio(*declaracao, resumo);
}

void ControladorResumos::PreencherRendimentos(DeclaracaoCompleta &d, CalculosResumoCompleta &resumo)
{
    // TotalCortado receives the registry's method as a member pointer, and the flag says whose
    // income to total. Holder and dependants are stored apart because the complete summary has a
    // value for each.
    resumo.SetRendPJTitular(d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular));
    resumo.SetRendPJDependentes(d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes));
    resumo.SetRendPFTitular(d.TotalCortado(&RendPF::CalcularTotalRendPF, Titular));
    resumo.SetRendPFDependentes(d.TotalCortado(&RendPF::CalcularTotalRendPF, Dependentes));
    resumo.SetRendExteriorTitular(d.TotalCortado(&RendPF::CalcularTotalRendExterior, Titular));
    resumo.SetRendExteriorDependentes(d.TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes));
    // The simplified summary takes its rural result from a different method,
    // ObterResultadoTributavelAR, so the two models need not agree on this figure.
    resumo.SetResultadoAtividadeRural(d.CalcularResultadoTributavelARPositivo());
    // Asked of the declaration and not added up from the lines above, so changing one of those
    // lines does not change this total.
    resumo.SetTotalRendimentosTributaveis(d.CalcularTotalRendimentosTributaveis());
}

void ControladorResumos::PreencherDeducoes(DeclaracaoCompleta &d, CalculosResumoCompleta &resumo)
{
    resumo.SetPrevidenciaOficial(d.CalcularDeducaoPrevidenciaOficial());
    resumo.SetPrevidenciaPrivada(d.CalcularDeducaoPrevidenciaPrivadaFAPI());
    resumo.SetDeducaoDependentes(d.TotalCortado(&CadastroDependentes::CalcularDeducaoDependentes));
    resumo.SetDeducaoInstrucao(d.CalcularDeducaoInstrucao());
    resumo.SetDeducaoDespesasMedicas(d.TotalCortado(&CadastroPagamentos::CalcularDeducaoDespesasMedicas));
    resumo.SetPensaoAlimenticia(d.TotalCortado(&CadastroPagamentos::CalcularDeducaoPensaoAlimenticia));
    // The record has a single value for the cash book: with 300 for the holder and 200 for the
    // dependants it holds 500. Each part goes through TotalCortado by itself before the sum.
    resumo.SetLivroCaixa(d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular)
                         + d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes));
    // Like the income total, this comes from the declaration; a deduction added to this pass alone
    // would not be counted in it.
    resumo.SetTotalDeducoes(d.CalcularTotalDeducoes());
}

void ControladorResumos::PreencherImposto(DeclaracaoCompleta &d, CalculosResumoCompleta &resumo)
{
    resumo.SetContribuicaoPrevidenciaria(d.CalcularContribuicaoPrevidenciaria());
    resumo.SetBaseCalculo(d.CalcularBaseCalculo());
    // Reads the base back from the record, so SetBaseCalculo must run first; otherwise the table
    // tax would be computed from whatever the record held before.
    resumo.SetImpostoTabela(d.CalcularImpostoTabela(resumo.GetBaseCalculo()));
    resumo.SetDeducaoIncentivo(d.CalcularDeducaoIncentivo());
    resumo.SetImpostoDevido(d.CalcularImpostoDevido());
    // Both terms must already be in the record. A tax due of 1000 and a contribution of 150 give
    // 1150.
    resumo.SetImpostoDevidoI(resumo.GetImpostoDevido() + resumo.GetContribuicaoPrevidenciaria());
    resumo.SetImpostoRetidoFonteTitular(
        d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular));
    // Holder and dependants share one value here, unlike the tax withheld by PJ sources, which
    // keeps a value for each.
    resumo.SetCarneLeao(d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular)
                        + d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes));
    resumo.SetImpostoComplementar(d.GetImpostoComplementar());
    resumo.SetImpostoPagoExteriorDedutivel(d.CalcularImpostoPagoExteriorDedutivel());
    resumo.SetImpostoRetidoFonteLei(d.CalcularImpostoRetidoFonte());
    resumo.SetTotalIRFonteLei11033(d.CalcularTotalIRFonteLei11033());
    resumo.SetTotalImpostoPago(d.CalcularTotalImpostoPago());
    // One signed balance feeds two values, of which at most one is above zero: -250 gives a refund
    // of 250 and 0 to pay, 400 gives no refund and 400 to pay, and 0 leaves both at 0.
    double saldo = d.CalcularSaldoImposto();
    resumo.SetImpostoRestituir(saldo < 0 ? -saldo : 0);
    resumo.SetSaldoImpostoPagar(Positivo(saldo));
    // The tax on exchange variation is kept as two values, Bens and Especie, both read from the
    // transports of the same declaration.
    resumo.SetImpostoBensVariacaoCambial(d.Cadastro<CadastroVariacaoCambial>()
                                             .RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao())
                                             .GetImpostoBens());
    resumo.SetImpostoEspecieVariacaoCambial(d.Cadastro<CadastroVariacaoCambial>()
                                                .RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao())
                                                .GetImpostoEspecie());
    resumo.SetImpostoPagoGanhosCapital(d.ObterImpostoPagoGanhosCapital());
    // Variable income is held in two registries, so the tax paid is the sum of both; leaving one
    // out would understate it.
    resumo.SetImpostoPagoRendaVariavel(
        d.Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoPagoRendaVariavel(d.GetIdDeclaracao())
        + d.Cadastro<CadastroRendaVariavelPlanilha>().CalcularTotalImpostoPago(d.GetIdDeclaracao()));
}

void ControladorResumos::PreencherPatrimonio(DeclaracaoCompleta &d, CalculosResumoCompleta &resumo)
{
    // The asset, debt and donation totals are asked of their registries directly with the
    // declaration's key, without passing through TotalCortado.
    resumo.SetBensAnoAnterior(d.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()));
    resumo.SetBensAnoAtual(d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(d.GetIdDeclaracao()));
    resumo.SetDoacoesEleitorais(d.Cadastro<CadastroEleicoes>().CalcularTotalDoacoes(d.GetIdDeclaracao()));
    resumo.SetDividasAnoAnterior(d.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()));
    resumo.SetDividasAnoAtual(d.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(d.GetIdDeclaracao()));
    // CalcularResultado stops at 0, so a spouse whose tax exceeds the income shows 0 here and not
    // a negative result.
    resumo.SetResultadoConjuge(
        d.Cadastro<CadastroConjuges>().Recuperar(d.GetIdDeclaracao())->CalcularResultado());
    resumo.SetTotalRendimentosIsentos(d.CalcularTotalRendimentosIsentos());
    resumo.SetTotalRendimentosExclusivos(d.CalcularTotalRendimentosExclusivos());
    // The holder's counterpart is set in PreencherImposto; a change to how withheld tax is
    // totalled has to be made in both passes.
    resumo.SetImpostoRetidoFontePJDependentes(
        d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes));
}

void ControladorResumos::CalcularResumoSimples(CalculosResumoSimples &resumo)
{
    // Asks only for a simplified declaration, so a key that belongs to a complete one ends in the
    // null return below.
    DeclaracaoSimplificada *d = m_cadastro.RecuperarSimplificada(resumo.GetIdDeclaracao());
    if (!d)
        return;
    resumo.SetRendPJTitular(d->TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular));
    resumo.SetRendPJDependentes(d->TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes));
    // A single value covers PF income here, where the complete summary separates holder from
    // dependants and PF from foreign income.
    resumo.SetRendPF(d->CalcularRendTribPF());
    resumo.SetResultadoAtividadeRural(d->ObterResultadoTributavelAR());
    resumo.SetTotalRendimentosTributaveis(d->CalcularTotalRendimentosTributaveis());
    // The discount stands in the place of itemised deductions, so the declaration's total of
    // deductions is the discount itself and no separate deduction values are filled.
    resumo.SetDescontoSimplificado(d->CalcularTotalDeducoes());
    resumo.SetBaseCalculo(d->CalcularBaseCalculo());
    resumo.SetImpostoDevido(d->CalcularImpostoDevido());
    resumo.SetImpostoRetidoFonteTitular(
        d->TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular));
    resumo.SetImpostoRetidoFonteDependentes(
        d->TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes));
    resumo.SetCarneLeao(d->CalcularCarneLeao());
    resumo.SetImpostoRetidoFonteLei(d->ObterImpRendFonteLei());
    resumo.SetTotalIRFonteLei11033(d->CalcularTotalIRFonteLei11033());
    // Split as in the complete summary: a balance of -80 is stored as a refund of 80 with 0 to
    // pay. The local variable makes both values come from the same computation.
    double saldo = d->CalcularSaldoImposto();
    resumo.SetImpostoRestituir(saldo < 0 ? -saldo : 0);
    resumo.SetSaldoImpostoPagar(Positivo(saldo));
    // Only the Especie part is stored, since the simplified summary has no value for the Bens
    // part.
    resumo.SetImpostoEspecieVariacaoCambial(d->Cadastro<CadastroVariacaoCambial>()
                                                .RecuperarTransportesVariacaoCambial(d->GetIdDeclaracao())
                                                .GetImpostoEspecie());
    resumo.SetTotalRendimentosIsentos(d->CalcularTotalRendimentosIsentos());
    resumo.SetTotalRendimentosExclusivos(d->CalcularTotalRendimentosExclusivos());
    resumo.SetDoacoesEleitorais(d->Cadastro<CadastroEleicoes>().CalcularTotalDoacoes(d->GetIdDeclaracao()));
}

void ControladorResumos::CalcularTransporte(CalculosTransporte &transporte)
{
    DeclaracaoSimplificada *d = m_cadastro.RecuperarSimplificada(transporte.GetIdDeclaracao());
    if (!d)
        return;
    // The same source as the rural result in the simplified summary, so the sheet and the summary
    // show the same figure.
    transporte.SetResultadoTributavelAR(d->ObterResultadoTributavelAR());
    transporte.SetIsentoAtividadeRural(
        d->Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavelTotal(d->GetIdDeclaracao()));
    transporte.SetIsentoGanhosCapital(d->ObterIsentoGanhosCapital());
    transporte.SetIsentoVariacaoCambial(d->Cadastro<CadastroVariacaoCambial>()
                                            .RecuperarTransportesVariacaoCambial(d->GetIdDeclaracao())
                                            .GetIsentoBens());
    // The subtotal is computed by the declaration, not from the exempt values set above. A new
    // exempt line must therefore also be counted in CalcularTotalIsentosTransporte, or the sheet
    // would not add up.
    transporte.SetSubtotalIsentos(d->CalcularTotalIsentosTransporte());
    transporte.SetExclusivoGanhosCapital(d->ObterExclusivoGanhosCapital());
    transporte.SetExclusivoBensVariacaoCambial(d->Cadastro<CadastroVariacaoCambial>()
                                                   .RecuperarTransportesVariacaoCambial(d->GetIdDeclaracao())
                                                   .GetExclusivoBens());
    transporte.SetExclusivoEspecieVariacaoCambial(
        d->Cadastro<CadastroVariacaoCambial>()
            .RecuperarTransportesVariacaoCambial(d->GetIdDeclaracao())
            .GetExclusivoEspecie());
    // Gains come from two registries and are carried as one value: 500 from the first and 120 from
    // the Planilha one give 620.
    transporte.SetGanhosLiquidosRendaVariavel(
        d->Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(d->GetIdDeclaracao())
        + d->Cadastro<CadastroRendaVariavelPlanilha>().CalcularGanhosLiquidosPlanilha(d->GetIdDeclaracao()));
    // Computed by the declaration as well, so the order of the exclusive lines above does not
    // affect it.
    transporte.SetSubtotalExclusivos(d->CalcularTotalExclusivosTransporte());
}

} // namespace zirk
