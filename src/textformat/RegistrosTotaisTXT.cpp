// The totals of the declaration file: "19" and "20" of the complete model, "17" and "18" of the
// simplified one. Every value is the model's own computation at writing time.

#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/Excecoes.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "textformat/ValoresRegistroTXT.h"

namespace zirk {

namespace {

using Valor = ValoresRegistroTXT::Valor;
using Passo = ValoresRegistroTXT::Passo;

// The code decides which record RegistroDaDeclaracao creates, and so which field names the filling
// functions may ask for. A code and its functions have to change together.
const std::string CodigoImpostoPagoSimplificada = "17";
const std::string CodigoTotaisSimplificada = "18";
const std::string CodigoComplementoCompleta = "19";
const std::string CodigoTotaisCompleta = "20";

// The registries' totals go into the file cut to cents as the tax's computation takes them: a field
// that adds the holder's to the dependants' adds the two cut totals.
using RendPF = CadastroRendimentosPFExterior;
using Pagamentos = CadastroPagamentos;
// Names for the bool that TotalCortado and CalcularPrevidenciaOficial take. Both values compile
// anywhere, so a swap would go unnoticed and put the dependants' total in the holder's field.
constexpr bool Titular = false;
constexpr bool Dependentes = true;

// The balance goes to one of two fields, the other holding 0: tax to pay as it is, tax to refund with
// its sign turned.
void PreencherSaldo(TRegistroTXT &registro, const CalculosDaDeclaracao &calculos, const char *campoRestituir)
{
    // With a balance of -320.50 the refund field gets 320.50 and VR_IMPPAGAR gets 0; with 75.00
    // they get 0 and 75.00. A zero balance falls on the second branch of both tests and writes 0
    // twice. The refund field's name is a parameter because record "20" calls it VR_IMPREST and
    // record "18" VR_IMPRESTIT.
    const double saldo = calculos.saldo;
    ValoresRegistroTXT::Escrever(registro,
                                 {Valor(campoRestituir, [&] { return saldo < 0 ? -saldo : 0.0; }),
                                  Valor("VR_IMPPAGAR", [&] { return saldo < 0 ? 0.0 : saldo; })});
}

// The number of quotas as the figures' computation left it: it drops the quotas of a declaration
// with tax to refund.
void PreencherQuotas(TRegistroTXT &registro, Declaracao &declaracao, const CalculosDaDeclaracao &calculos)
{
    // The count comes from the declaration but the value of each quota from calculos. The two
    // agree only if calculos was computed from this declaration and the declaration was not edited
    // since.
    registro.ObterCampo("NR_QUOTAS").SetConteudoInteiro(declaracao.GetNumeroQuotas());
    ValoresRegistroTXT::Escrever(registro, {Valor("VR_QUOTA", [&] { return calculos.valorQuota; })});
}

// Gives both the writer and the reader of record "17" the same object, the one Recuperar finds for
// this declaration's id. What the reader sets through the reference therefore lands in that
// object, with no step to store it afterwards.
RendImpostoPago &ParteImpostoPago(DeclaracaoSimplificada &declaracao)
{
    RendImpostoPago *parte
        = declaracao.Cadastro<CadastroRendImpostoPago>().Recuperar(declaracao.GetIdDeclaracao());
    // Turning the missing part into an exception here lets callers use the reference without a
    // test of their own.
    if (!parte)
        throw EInvalido("Rendimentos e impostos pagos da declaração não encontrados.");
    return *parte;
}

// Fills the values of "19", most of them split between holder and dependants. The first three are
// the plain getters that LerComplementoCompleta later reads back through the matching setters; the
// others are computed from the registries and are not read back, so changing them affects only
// what is written.
void PreencherComplementoCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    ValoresRegistroTXT::Escrever(
        r,
        {Valor("VR_IMPEXT", [&] { return d.GetImpostoPagoExterior(); }),
         Valor("VR_IMPCOMP", [&] { return d.GetImpostoComplementar(); }),
         Valor("VR_IRFONTELEI11033", [&] { return d.GetImpRendaFonteLei(); }),
         Valor("VR_RECEX_TIT", [&] { return d.TotalCortado(&RendPF::CalcularTotalRendExterior, Titular); }),
         Valor("VR_LIVCAIX_TIT", [&] { return d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular); }),
         Valor("VR_CARNELEAO_TIT", [&] { return d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular); }),
         Valor("VR_RECEX_DEP",
               [&] { return d.TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes); }),
         Valor("VR_LIVCAIX_DEP",
               [&] { return d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes); }),
         Valor("VR_CARNELEAO_DEP",
               [&] { return d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes); }),
         Valor("VR_PREVPRIV", [&] { return d.TotalCortado(&Pagamentos::CalcularDeducaoPrevidenciaPrivada); }),
         Valor("VR_FAPI", [&] { return d.TotalCortado(&Pagamentos::CalcularDeducaoFAPI); }),
         Valor("VR_PREVOFTITULAR", [&] { return d.CalcularPrevidenciaOficial(Titular); }),
         Valor("VR_PREVOFDEPENDENTE", [&] { return d.CalcularPrevidenciaOficial(Dependentes); }),
         Valor("VR_TOTAL13SALARIOTITULAR",
               [&] {
                   // The thirteenth salary is asked of the registry by declaration id, with one
                   // method for the holder and another for the dependants, so the Titular and
                   // Dependentes flags play no part in these two fields.
                   return d.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiroTitular(
                       d.GetIdDeclaracao());
               }),
         Valor("VR_TOTAL13SALARIODEPENDENTE", [&] {
             return d.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiroDependentes(d.GetIdDeclaracao());
         })});
}

// Fills the income and deduction part of "20". VR_TOTTRIB comes from the figures already computed,
// while the lines around it are asked of the declaration now, so both must describe the same
// state. VR_RENDJUR holds only the holder's income; the dependants' goes to VR_RENDJURDEPENDENTE,
// written by PreencherPatrimonioETransportesCompleta.
void PreencherRendimentosEDeducoesCompleta(TRegistroTXT &r, DeclaracaoCompleta &d,
                                           const CalculosDaDeclaracao &c)
{
    ValoresRegistroTXT::Escrever(
        r,
        {Valor("VR_RENDJUR",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular); }),
         Valor("VR_RENDFISIC_TIT", [&] { return d.TotalCortado(&RendPF::CalcularTotalRendPF, Titular); }),
         Valor("VR_RENDFISIC_DEP", [&] { return d.TotalCortado(&RendPF::CalcularTotalRendPF, Dependentes); }),
         Valor("VR_RECEX",
               [&] {
                   // Cutting before adding can change the cents: 10.019 and 20.019 become 10.01
                   // and 20.01, which add up to 30.02, while cutting their sum of 30.038 would
                   // give 30.03. Done this way, the field equals VR_RECEX_TIT plus VR_RECEX_DEP of
                   // record "19".
                   return d.TotalCortado(&RendPF::CalcularTotalRendExterior, Titular)
                       + d.TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes);
               }),
         Valor("VR_RESAR", [&] { return d.CalcularResultadoTributavelAR(); }),
         Valor("VR_TOTTRIB", [&] { return c.rendimentosTributaveis; }),
         Valor("VR_PREVOF", [&] { return d.CalcularDeducaoPrevidenciaOficial(); }),
         Valor("VR_TOTPRIVADA", [&] { return d.CalcularDeducaoPrevidenciaPrivadaFAPI(); }),
         Valor("VR_DEPEN", [&] { return d.TotalCortado(&CadastroDependentes::CalcularDeducaoDependentes); }),
         Valor("VR_DESPINST", [&] { return d.CalcularDeducaoInstrucao(); }),
         Valor("VR_DESPMEDIC", [&] { return d.TotalCortado(&Pagamentos::CalcularDeducaoDespesasMedicas); }),
         Valor("VR_PENSAO", [&] { return d.TotalCortado(&Pagamentos::CalcularDeducaoPensaoAlimenticia); }),
         Valor("VR_LIVCAIX",
               [&] {
                   // Also the sum of two cut totals, so that it matches VR_LIVCAIX_TIT plus
                   // VR_LIVCAIX_DEP of "19".
                   return d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular)
                       + d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes);
               }),
         Valor("VR_DEDUC", [&] { return d.CalcularTotalDeducoes(); })});
}

// Follows the tax from its base through the table and the deductions to the tax due, then to what
// was paid and the balance. ObterImpostoDevido already has the contribution taken off, so it is
// added back for VR_IMPDEV1: with 900 due and a contribution of 100, VR_IMPDEV1 is 1000,
// VR_CONTRIBPREV 100 and VR_IMPDEV2 900. VR_IMPFONTE covers the holder alone; the dependants' tax
// withheld is in VR_IMPFONTEDEPENDENTE.
void PreencherImpostoCompleta(TRegistroTXT &r, DeclaracaoCompleta &d, const CalculosDaDeclaracao &c)
{
    ValoresRegistroTXT::Escrever(
        r,
        {Valor("VR_BASECALC", [&] { return d.CalcularBaseCalculo(); }),
         Valor("VR_IMPOSTO", [&] { return d.CalcularImpostoTabela(d.CalcularBaseCalculo()); }),
         Valor("VR_DEDIMPOSTO", [&] { return d.CalcularDeducaoIncentivo(); }),
         // The tax due before the domestic employer's contribution is taken from it.
         Valor("VR_IMPDEV1", [&] { return d.CalcularContribuicaoPrevidenciaria() + d.ObterImpostoDevido(); }),
         Valor("VR_CONTRIBPREV", [&] { return d.CalcularContribuicaoPrevidenciaria(); }),
         Valor("VR_IMPDEV2", [&] { return d.ObterImpostoDevido(); }),
         Valor("VR_IMPFONTE",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular); }),
         Valor("VR_CARNELEAO",
               [&] {
                   // Holder and dependants share this field, whereas "19" gives each its own. Each
                   // total is cut before the sum, so this one equals the two of "19" added
                   // together.
                   return d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular)
                       + d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes);
               }),
         Valor("VR_IMPCOMPL", [&] { return d.GetImpostoComplementar(); }),
         // Only what may be deducted, unlike "19", which keeps the value typed.
         Valor("VR_IMPEXT", [&] { return d.CalcularImpostoPagoExteriorDedutivel(); }),
         Valor("VR_IRFONTELEI11033", [&] { return d.ObterImpRendaFonteLei(); }),
         Valor("VR_TOTIMPPAGO", [&] { return d.CalcularTotalImpostoPago(); })});
    // Balance and quotas come from the shared figures and are not worked out again from the fields
    // above.
    PreencherSaldo(r, c, "VR_IMPREST");
    PreencherQuotas(r, d, c);
}

// Fills the rest of "20": assets and debts of both years, the spouse's result, exempt and
// exclusively taxed income, and the amounts brought over from other parts of the declaration. It
// takes no CalculosDaDeclaracao, since each value is asked of the declaration or of a registry.
void PreencherPatrimonioETransportesCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    // The id and the two registries are bound once and captured by reference in the functions
    // below, so they have to stay in scope until Escrever returns.
    const IdDeclaracao &id = d.GetIdDeclaracao();
    CadastroRendIsentosNaoTributaveis &isentos = d.Cadastro<CadastroRendIsentosNaoTributaveis>();
    CadastroRendTribExclusiva &exclusivos = d.Cadastro<CadastroRendTribExclusiva>();
    ValoresRegistroTXT::Escrever(
        r,
        {Valor("VR_BENSANT",
               [&] { return d.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()); }),
         Valor("VR_BENSATUAL",
               [&] { return d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(d.GetIdDeclaracao()); }),
         Valor("VR_DIVIDAANT",
               [&] { return d.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()); }),
         Valor("VR_DIVIDAATUAL",
               [&] { return d.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(d.GetIdDeclaracao()); }),
         Valor("VR_CONJUGE",
               [&] {
                   return d.Cadastro<CadastroConjuges>().Recuperar(d.GetIdDeclaracao())->CalcularResultado();
               }),
         Valor("VR_TOTISENTOS", [&] { return d.CalcularTotalRendimentosIsentos(); }),
         Valor("VR_TOTEXCLUS", [&] { return d.CalcularTotalRendimentosExclusivos(); }),
         Valor("VR_IMPGC", [&] { return d.ObterImpostoPagoGanhosCapital(); }),
         Valor("VR_TOTIRFONTELEI11033", [&] { return d.CalcularTotalIRFonteLei11033(); }),
         Valor("VR_IMPRV",
               [&] {
                   return d.Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoPagoRendaVariavel(
                       d.GetIdDeclaracao());
               }),
         Valor("VR_RENDJURDEPENDENTE",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes); }),
         Valor("VR_IMPFONTEDEPENDENTE",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes); }),
         Valor("VR_IMPPAGOVCBENS",
               [&] {
                   // The tax on assets and the tax on cash come from the same transport record of
                   // the exchange variation, fetched once for each field; only the getter at the
                   // end tells them apart.
                   return d.Cadastro<CadastroVariacaoCambial>()
                       .RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao())
                       .GetImpostoBens();
               }),
         Valor("VR_IMPPAGOVCESPECIE",
               [&] {
                   return d.Cadastro<CadastroVariacaoCambial>()
                       .RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao())
                       .GetImpostoEspecie();
               }),
         Valor("VR_ISENTOTITULAR", [&] { return isentos.CalcularTotalTitular(id); }),
         Valor("VR_ISENTODEPENDENTE",
               [&] {
                   // The dependants' exempt income has two sources: the profits and dividends the
                   // registry works out and the dependants' total of the declaration's own entry.
                   // With 500 and 200 the field holds 700. Leaving out either would understate it.
                   return isentos.CalcularLucrosDividendosDependentes(id)
                       + isentos.Recuperar(id)->ObterTotalDependentes();
               }),
         Valor("VR_TOTRENDEXCLTITULAR", [&] { return exclusivos.CalcularTotalTitular(id); }),
         Valor("VR_TOTRENDEXCLDEPENDENTE",
               [&] {
                   // Built like the exempt total above, but here the part added to the entry's own
                   // total is the dependants' thirteenth salary.
                   return exclusivos.ObterDecimoTerceiroDependentes(id)
                       + exclusivos.Recuperar(id)->ObterTotalDependentes();
               }),
         Valor("VR_TOTDOACOESCAMPANHA",
               [&] { return d.Cadastro<CadastroEleicoes>().CalcularTotalDoacoes(d.GetIdDeclaracao()); })});
}

// Fills the tax part of "18". Field names do not carry their meaning over from "20": VR_IMPOSTO
// here is the tax withheld at source, while in "20" it is the tax from the table. VR_DESCSIMP
// takes the result of CalcularTotalDeducoes, the call that fills VR_DEDUC there. Taxable income
// and tax due come from the shared figures.
void PreencherImpostoSimplificada(TRegistroTXT &r, DeclaracaoSimplificada &d, const CalculosDaDeclaracao &c)
{
    ValoresRegistroTXT::Escrever(r,
                                 {Valor("VR_RENDTRIB", [&] { return c.rendimentosTributaveis; }),
                                  Valor("VR_DESCSIMP", [&] { return d.CalcularTotalDeducoes(); }),
                                  Valor("VR_BASECALC", [&] { return d.CalcularBaseCalculo(); }),
                                  Valor("VR_IMPDEVIDO", [&] { return c.impostoDevido; }),
                                  Valor("VR_IMPOSTO", [&] { return d.CalcularImpostoRetidoFonte(); }),
                                  Valor("VR_LEAO", [&] { return d.CalcularCarneLeao(); }),
                                  Valor("VR_IRFONTELEI11033", [&] { return d.ObterImpRendFonteLei(); })});
    // Only the name of the refund field differs from the complete model; the split of the balance
    // and the quotas go through the same functions.
    PreencherSaldo(r, c, "VR_IMPRESTIT");
    PreencherQuotas(r, d, c);
}

// Fills the other totals of "18", again without CalculosDaDeclaracao. Field names are lookup keys,
// so they must stay spelled as the record's definition has them. Holder and dependants have
// separate fields for income from companies, tax withheld, exempt income and exclusively taxed
// income.
void PreencherTotaisSimplificada(TRegistroTXT &r, DeclaracaoSimplificada &d)
{
    ValoresRegistroTXT::Escrever(
        r,
        {Valor("VR_TOTISENTO", [&] { return d.CalcularTotalRendimentosIsentos(); }),
         Valor("VR_TOTEXCLUSIVO", [&] { return d.CalcularTotalRendimentosExclusivos(); }),
         Valor("VR_CONJUGE",
               [&] {
                   return d.Cadastro<CadastroConjuges>().Recuperar(d.GetIdDeclaracao())->CalcularResultado();
               }),
         Valor("VR_RENDTRIBDEPENDENTE",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes); }),
         Valor("VR_IMPOSTODEPENDENTE",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes); }),
         Valor("VR_IMPPAGOESPECIE",
               [&] {
                   // Of the exchange variation's transport record, "18" takes only the tax on
                   // cash; the tax on assets is written in "20" alone.
                   return d.Cadastro<CadastroVariacaoCambial>()
                       .RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao())
                       .GetImpostoEspecie();
               }),
         Valor("VR_RENDPJTITULAR",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular); }),
         Valor("VR_RENDTRIBAR", [&] { return d.CalcularResultadoTributavelAR(); }),
         Valor("VR_IMPFONTETITILAR",
               [&] { return d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular); }),
         Valor("VR_TOTBENSANOBASEANT",
               [&] { return d.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()); }),
         Valor("VR_TOTBENSANOBASE",
               [&] { return d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(d.GetIdDeclaracao()); }),
         Valor("VR_RENDISENTITULAR", [&] { return d.ObterIsentosTitularComTransporte(); }),
         Valor("VR_RENDISENDEPEND", [&] { return d.ObterIsentosDependentes(); }),
         Valor("VR_EXCLUSIVOSTITULAR", [&] { return d.ObterExclusivosTitularComTransporte(); }),
         Valor("VR_EXCLUSIVOSDEPENDENTES", [&] { return d.ObterExclusivosDependentes(); }),
         Valor("VR_RESNAOTIBAR",
               [&] {
                   // Rural activity fills two fields here: this one with the result that is not
                   // taxable, and VR_RENDTRIBAR with the taxable one.
                   return d.Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavelTotal(
                       d.GetIdDeclaracao());
               }),
         Valor("VR_TOTDIVIDAANOBASEANTERIOR",
               [&] { return d.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(d.GetIdDeclaracao()); }),
         Valor("VR_TOTDIVIDAANOBASE",
               [&] { return d.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(d.GetIdDeclaracao()); }),
         Valor("VR_TOTIRFONTELEI11033", [&] { return d.CalcularTotalIRFonteLei11033(); }),
         Valor("VR_SUBTOTALISENTOTRANSPORTE", [&] { return d.CalcularTotalIsentosTransporte(); }),
         Valor("VR_SUBTOTALEXCLUSIVOTRANSPORTE", [&] { return d.CalcularTotalExclusivosTransporte(); }),
         Valor("VR_GANHOLIQUIDORVTRANSPORTE",
               [&] {
                   // Net gains are kept in two registries, the variable income one and its
                   // worksheet, and the field needs both: 1000 in the first and 250 in the second
                   // give 1250.
                   return d.Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(
                              d.GetIdDeclaracao())
                       + d.Cadastro<CadastroRendaVariavelPlanilha>().CalcularGanhosLiquidosPlanilha(
                           d.GetIdDeclaracao());
               }),
         Valor("VR_RENDISENTOGCTRANSPORTE", [&] { return d.ObterIsentoGanhosCapital(); }),
         Valor("VR_RENDPFEXT", [&] { return d.CalcularRendTribPF(); }),
         Valor("VR_TOTDOACOESCAMPANHA",
               [&] { return d.Cadastro<CadastroEleicoes>().CalcularTotalDoacoes(d.GetIdDeclaracao()); })});
}

} // namespace

// Unlike the two totals records, "19" needs no CalculosDaDeclaracao: neither the balance nor the
// quotas appear in it, so it can be generated without computing the tax first.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroComplementoCompleta(DeclaracaoCompleta &declaracao)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoComplementoCompleta);
    // The paying source goes in through SetConteudo, while the two counts further down are numbers
    // and use SetConteudoInteiro.
    registro->ObterCampo("NR_FONTE")
        .SetConteudo(declaracao.Cadastro<CadastroRendPJ>().ObterPrincipalFontePagadora(
            declaracao.GetIdDeclaracao(), false));
    PreencherComplementoCompleta(*registro, declaracao);
    registro->ObterCampo("NR_DEPENDENTE_DESP_INSTRUCAO")
        .SetConteudoInteiro(declaracao.ContarDependentesComInstrucao());
    registro->ObterCampo("NR_ALIMENTANDO_DESP_INSTRUCAO")
        .SetConteudoInteiro(declaracao.ContarAlimentandosComInstrucao());
    // The list takes over the record, so every field has to be filled before this line.
    return ListaCom(std::move(registro));
}

// Computes the figures and hands them on. When the receipt is generated as well, compute once and
// pass the same figures to both, so that their balance and quotas cannot differ.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao)
{
    return GerarRegistroTotaisCompleta(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao,
                                                         const CalculosDaDeclaracao &calculos)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotaisCompleta);
    // The three functions share out the fields of one record and none writes a field that another
    // also writes. The figures go to the first two only.
    PreencherRendimentosEDeducoesCompleta(*registro, declaracao, calculos);
    PreencherImpostoCompleta(*registro, declaracao, calculos);
    PreencherPatrimonioETransportesCompleta(*registro, declaracao);
    return ListaCom(std::move(registro));
}

// Restores the three values that are typed in rather than computed. VR_IMPEXT must be read from
// "19" and not from "20": if 500 was typed and 300 may be deducted, "19" holds 500 and "20" only
// 300, so the rest would be lost.
void FabricaDeclaracaoCentralTXT::LerComplementoCompleta(const ListaRegistros &registros,
                                                         DeclaracaoCompleta &declaracao)
{
    // Without the record the declaration keeps the values it has; they are not reset to zero. When
    // there are several, only the first is read.
    if (registros.Vazia())
        return;
    DeclaracaoCompleta &d = declaracao;
    ValoresRegistroTXT::LerEmPassos(
        *registros[0],
        {Passo("VR_IMPEXT", [&](double v) { d.SetImpostoPagoExterior(v); }),
         Passo("VR_IMPCOMP", [&](double v) { d.SetImpostoComplementar(v); }),
         Passo("VR_IRFONTELEI11033", [&](double v) { d.SetImpRendaFonteLei(v); })});
}

// Writes "17", the simplified model's income and tax paid, straight from the getters of the part,
// with no computation here. LerImpostoPagoSimplificada reads back the same set of fields, so a
// field added, renamed or dropped has to change in both or its value will not survive writing and
// reading.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroImpostoPagoSimplificada(DeclaracaoSimplificada &declaracao)
{
    // Fetched before the record is created, so a declaration without this part ends in EInvalido
    // and yields no list.
    const RendImpostoPago &p = ParteImpostoPago(declaracao);
    auto registro = RegistroDaDeclaracao(declaracao, CodigoImpostoPagoSimplificada);
    ValoresRegistroTXT::Escrever(
        *registro,
        {Valor("VR_RENDPFEXT", [&] { return p.GetRendTribPFImpPago(); }),
         Valor("VR_LEAO", [&] { return p.GetImpComplementarPFImpPago(); }),
         Valor("VR_LUCROSTIT", [&] { return p.GetLucrosDividendos(); }),
         Valor("VR_ISENTOS", [&] { return p.GetRendTribIsenNTribPFImpPago(); }),
         Valor("VR_EXCLUSIVOS", [&] { return p.GetRendTribExclPFImpPago(); }),
         Valor("VR_TOTAL13", [&] { return p.GetRendTribExcl13Titular(); }),
         Valor("VR_IRFONTELEI11033", [&] { return p.GetImpRendFonteTit(); }),
         Valor("VR_TOTAL13DEPEND", [&] { return p.GetRendTribExcl13Dependentes(); }),
         Valor("VR_LUCROSDEPEND", [&] { return p.GetLucrosDividendosDependentes(); }),
         Valor("VR_ISENTOSDEPEND", [&] { return p.GetRendTribIsenNTribDependentes(); }),
         Valor("VR_EXCLUSIVOSDEPEND", [&] { return p.GetRendTribExclDependentes(); }),
         Valor("VR_RENDPFEXTDEPEND", [&] { return p.GetRendTribPFImpPagoDependentes(); }),
         Valor("VR_LEAODEPEND", [&] { return p.GetImpComplementarPFImpPagoDependentes(); }),
         Valor("VR_IRFONTELEI11033_DEP", [&] { return p.GetImpRendFonteDep(); })});
    return ListaCom(std::move(registro));
}

// Computes the figures for a caller that has none, then leaves the work to the overload below.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao)
{
    return GerarRegistroTotaisSimplificada(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao,
                                                             const CalculosDaDeclaracao &calculos)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotaisSimplificada);
    // Only the tax part needs the figures; the second function asks the declaration for its
    // values.
    PreencherImpostoSimplificada(*registro, declaracao, calculos);
    PreencherTotaisSimplificada(*registro, declaracao);
    return ListaCom(std::move(registro));
}

// Reads "17" back into the part the writer took it from. Each step pairs a field name with its
// setter, and the names differ by little: VR_IRFONTELEI11033 is the holder's and
// VR_IRFONTELEI11033_DEP the dependants', just as VR_TOTAL13 stands beside VR_TOTAL13DEPEND. The
// steps are listed in another order than the writer's, so compare the two by name and not by
// position.
void FabricaDeclaracaoCentralTXT::LerImpostoPagoSimplificada(const ListaRegistros &registros,
                                                             DeclaracaoSimplificada &declaracao)
{
    // This test comes before the part is fetched, so a file without the record raises no error
    // even when the declaration lacks the part. With a record present, a missing part throws.
    if (registros.Vazia())
        return;
    RendImpostoPago &p = ParteImpostoPago(declaracao);
    ValoresRegistroTXT::LerEmPassos(
        *registros[0],
        {Passo("VR_RENDPFEXT", [&](double v) { p.SetRendTribPFImpPago(v); }),
         Passo("VR_LUCROSTIT", [&](double v) { p.SetLucrosDividendos(v); }),
         Passo("VR_ISENTOS", [&](double v) { p.SetRendTribIsenNTribPFImpPago(v); }),
         Passo("VR_EXCLUSIVOS", [&](double v) { p.SetRendTribExclPFImpPago(v); }),
         Passo("VR_LEAO", [&](double v) { p.SetImpComplementarPFImpPago(v); }),
         Passo("VR_TOTAL13DEPEND", [&](double v) { p.SetRendTribExcl13Dependentes(v); }),
         Passo("VR_TOTAL13", [&](double v) { p.SetRendTribExcl13Titular(v); }),
         Passo("VR_IRFONTELEI11033", [&](double v) { p.SetImpRendFonteTit(v); }),
         Passo("VR_IRFONTELEI11033_DEP", [&](double v) { p.SetImpRendFonteDep(v); }),
         Passo("VR_RENDPFEXTDEPEND", [&](double v) { p.SetRendTribPFImpPagoDependentes(v); }),
         Passo("VR_LEAODEPEND", [&](double v) { p.SetImpComplementarPFImpPagoDependentes(v); }),
         Passo("VR_LUCROSDEPEND", [&](double v) { p.SetLucrosDividendosDependentes(v); }),
         Passo("VR_ISENTOSDEPEND", [&](double v) { p.SetRendTribIsenNTribDependentes(v); }),
         Passo("VR_EXCLUSIVOSDEPEND", [&](double v) { p.SetRendTribExclDependentes(v); })});
}

} // namespace zirk
