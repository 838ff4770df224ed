// The totals of the declaration file: "19" and "20" of the complete model, "17" and "18" of the
// simplified one. Every value is the model's own computation at writing time.

#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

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
#include "textformat/kit/CamposNoLayout.h"

namespace zirk {

namespace {

// Turns a declaration into four kinds of one-record lists and reads two of them back. A static
// table per record pairs each field name with the function that fetches its value and, for typed
// values, the one that stores it. The Gerar methods create an empty record, run its table over the
// declaration (or over one part of it) and hand the record back inside a list, while the Ler
// methods run the same table the other way over the first record. The two totals records also need
// a CalculosDaDeclaracao, which must be computed from the same declaration before the fields are
// written, because that computation also settles the number of quotas kept in the declaration.
const std::string CodigoImpostoPagoSimplificada = "17";
const std::string CodigoTotaisSimplificada = "18";
const std::string CodigoComplementoCompleta = "19";
const std::string CodigoTotaisCompleta = "20";

// The registries' totals go into the file cut to cents as the tax's computation takes them: a field
// that adds the holder's to the dependants' adds the two cut totals.
using RendPF = CadastroRendimentosPFExterior;
using Pagamentos = CadastroPagamentos;
// These name the boolean that the registries' totals take: false asks for the holder's share, true
// for the dependants'. It is the same convention as ChaveLista in the records of incomes from
// legal entities, so inverting one of them would swap the two shares in the fields that use it.
constexpr bool Titular = false;
constexpr bool Dependentes = true;

// Each table lists its fields in the order in which the model has always been asked for them.
using TotaisCompleta = FigurasDaDeclaracao<DeclaracaoCompleta>;
using TotaisSimplificada = FigurasDaDeclaracao<DeclaracaoSimplificada>;

// The balance goes to one of two fields, the other holding 0: tax to refund with its sign turned, tax
// to pay as it is; then the number of quotas as the figures' computation left it (it drops the quotas
// of a declaration with tax to refund) and the value of each.
template<class T> CamposTXT<T> Saldo(const char *campoRestituir)
{
    using C = CampoTXT<T>;
    // A saldo of -150.25 writes 150.25 in the refund field and 0 in VR_IMPPAGAR; a saldo of 320
    // writes 0 and 320. A saldo of exactly 0 takes the second branch in both lambdas, so both
    // fields hold 0 and the refund field never gets a negated zero. The two tests must stay the
    // same, or a balance could show up in both fields or in neither. The number of quotas comes
    // from the declaration and not from the figures, so it is right only once the computation has
    // run.
    return {
        C::Calculado(campoRestituir, [](const T &t) { return t.c.saldo < 0 ? -t.c.saldo : 0.0; }),
        C::Calculado("VR_IMPPAGAR", [](const T &t) { return t.c.saldo < 0 ? 0.0 : t.c.saldo; }),
        C::Inteiro("NR_QUOTAS", [](const T &t) { return t.d.GetNumeroQuotas(); }),
        C::Calculado("VR_QUOTA", [](const T &t) { return t.c.valorQuota; }),
    };
}

// What the foreign-currency demonstrative carries to the declaration.
TransportesVariacaoCambial ImpostoVariacaoCambial(Declaracao &d)
{
    // Nothing is kept between calls: the two fields of "20" that need these amounts each ask the
    // registry again. The result is returned by value, so the getter chained to it in a lambda
    // works on a temporary that lives until that expression ends.
    return d.Cadastro<CadastroVariacaoCambial>().RecuperarTransportesVariacaoCambial(d.GetIdDeclaracao());
}

// Takes the base Declaracao so that the totals of both models can share it. The sum is written as
// the registry returns it, without going through TotalCortado.
double TotalDoacoes(Declaracao &d)
{
    return d.Cadastro<CadastroEleicoes>().CalcularTotalDoacoes(d.GetIdDeclaracao());
}

// Gives the part of the declaration that record "17" is written from and read into. The caller
// gets a reference to the registry's own object, so what the setters store while reading stays in
// the declaration, and the caller must not delete it. A missing part is an error in both
// directions, never an empty record.
RendImpostoPago &ParteImpostoPago(DeclaracaoSimplificada &declaracao)
{
    RendImpostoPago *parte
        = declaracao.Cadastro<CadastroRendImpostoPago>().Recuperar(declaracao.GetIdDeclaracao());
    // Tested before the dereference below, so that a declaration without this part ends in an
    // EInvalido with a message instead of a null access.
    if (!parte)
        throw EInvalido("Rendimentos e impostos pagos da declaração não encontrados.");
    return *parte;
}

// The typed values are read back; the rest is the model's to compute again.
const CamposTXT<DaDeclaracao<DeclaracaoCompleta>> &CamposComplementoCompleta()
{
    using T = DaDeclaracao<DeclaracaoCompleta>;
    using C = CampoTXT<T>;
    // Built on the first call and shared by every later one, for writing and for reading alike.
    // That works because the lambdas capture nothing: the declaration reaches them only through t.
    // Three fields, the C::Valor ones, have a setter and can be restored from a file; the others
    // have only a getter. Giving a computed field a setter would let an old total from the file
    // overwrite what the model works out.
    static const CamposTXT<T> campos {
        C::Texto("NR_FONTE",
                 [](const T &t) {
                     return t.d.Cadastro<CadastroRendPJ>().ObterPrincipalFontePagadora(t.d.GetIdDeclaracao(),
                                                                                       false);
                 }),
        C::Valor(
            "VR_IMPEXT", [](const T &t) { return t.d.GetImpostoPagoExterior(); },
            [](T &t, double v) { t.d.SetImpostoPagoExterior(v); }),
        C::Valor(
            "VR_IMPCOMP", [](const T &t) { return t.d.GetImpostoComplementar(); },
            [](T &t, double v) { t.d.SetImpostoComplementar(v); }),
        C::Valor(
            "VR_IRFONTELEI11033", [](const T &t) { return t.d.GetImpRendaFonteLei(); },
            [](T &t, double v) { t.d.SetImpRendaFonteLei(v); }),
        C::Calculado(
            "VR_RECEX_TIT",
            [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalRendExterior, Titular); }),
        C::Calculado("VR_LIVCAIX_TIT",
                     [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular); }),
        C::Calculado("VR_CARNELEAO_TIT",
                     [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular); }),
        C::Calculado(
            "VR_RECEX_DEP",
            [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes); }),
        C::Calculado(
            "VR_LIVCAIX_DEP",
            [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes); }),
        C::Calculado(
            "VR_CARNELEAO_DEP",
            [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes); }),
        C::Calculado(
            "VR_PREVPRIV",
            [](const T &t) { return t.d.TotalCortado(&Pagamentos::CalcularDeducaoPrevidenciaPrivada); }),
        C::Calculado("VR_FAPI",
                     [](const T &t) { return t.d.TotalCortado(&Pagamentos::CalcularDeducaoFAPI); }),
        C::Calculado("VR_PREVOFTITULAR", [](const T &t) { return t.d.CalcularPrevidenciaOficial(Titular); }),
        C::Calculado("VR_PREVOFDEPENDENTE",
                     [](const T &t) { return t.d.CalcularPrevidenciaOficial(Dependentes); }),
        C::Calculado("VR_TOTAL13SALARIOTITULAR",
                     [](const T &t) {
                         // The thirteenth-salary totals have one registry method for the holder
                         // and another for the dependants, instead of one method with a flag, and
                         // they are written without TotalCortado.
                         return t.d.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiroTitular(
                             t.d.GetIdDeclaracao());
                     }),
        C::Calculado("VR_TOTAL13SALARIODEPENDENTE",
                     [](const T &t) {
                         return t.d.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiroDependentes(
                             t.d.GetIdDeclaracao());
                     }),
        C::Inteiro("NR_DEPENDENTE_DESP_INSTRUCAO",
                   [](const T &t) { return t.d.ContarDependentesComInstrucao(); }),
        C::Inteiro("NR_ALIMENTANDO_DESP_INSTRUCAO",
                   [](const T &t) { return t.d.ContarAlimentandosComInstrucao(); }),
    };
    return campos;
}

// Lists the fields of record "20". In the lambdas t.d is the declaration, asked at the moment of
// writing, and t.c holds the figures computed beforehand. Both end up in the same record, so the
// declaration must not change between the computation and the writing; otherwise VR_TOTTRIB and
// the balance would describe one state and the remaining fields another.
const CamposTXT<TotaisCompleta> &CamposTotaisCompleta()
{
    using T = TotaisCompleta;
    using C = CampoTXT<T>;
    // Three pieces are joined in order: the incomes, deductions and tax, then the balance fields
    // from Saldo, then the totals of the other parts. The balance is a piece of its own because
    // record "18" uses it too, with another name for the refund field: VR_IMPREST here,
    // VR_IMPRESTIT there.
    static const CamposTXT<T> campos = Acrescentar(
        CamposTXT<T> {
            // The incomes and the deductions.
            C::Calculado("VR_RENDJUR",
                         [](const T &t) {
                             // Holds the holder's share alone, although the field name does not
                             // say so. The dependants' share goes to VR_RENDJURDEPENDENTE near the
                             // end of the table, and adding it here as well would report it twice.
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular);
                         }),
            C::Calculado("VR_RENDFISIC_TIT",
                         [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalRendPF, Titular); }),
            C::Calculado(
                "VR_RENDFISIC_DEP",
                [](const T &t) { return t.d.TotalCortado(&RendPF::CalcularTotalRendPF, Dependentes); }),
            C::Calculado("VR_RECEX",
                         [](const T &t) {
                             // Each share is cut before the sum. With 10.009 for the holder and
                             // 20.009 for the dependants the field gets 10.00 + 20.00 = 30.00,
                             // whereas cutting the sum 30.018 would give 30.01. The cent matters
                             // because the field has to agree with VR_RECEX_TIT and VR_RECEX_DEP
                             // of record "19", which hold the same two cut totals.
                             return t.d.TotalCortado(&RendPF::CalcularTotalRendExterior, Titular)
                                 + t.d.TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes);
                         }),
            C::Calculado("VR_RESAR", [](const T &t) { return t.d.CalcularResultadoTributavelAR(); }),
            C::Calculado("VR_TOTTRIB", [](const T &t) { return t.c.rendimentosTributaveis; }),
            C::Calculado("VR_PREVOF", [](const T &t) { return t.d.CalcularDeducaoPrevidenciaOficial(); }),
            C::Calculado("VR_TOTPRIVADA",
                         [](const T &t) { return t.d.CalcularDeducaoPrevidenciaPrivadaFAPI(); }),
            C::Calculado("VR_DEPEN",
                         [](const T &t) {
                             return t.d.TotalCortado(&CadastroDependentes::CalcularDeducaoDependentes);
                         }),
            C::Calculado("VR_DESPINST", [](const T &t) { return t.d.CalcularDeducaoInstrucao(); }),
            C::Calculado(
                "VR_DESPMEDIC",
                [](const T &t) { return t.d.TotalCortado(&Pagamentos::CalcularDeducaoDespesasMedicas); }),
            C::Calculado(
                "VR_PENSAO",
                [](const T &t) { return t.d.TotalCortado(&Pagamentos::CalcularDeducaoPensaoAlimenticia); }),
            C::Calculado("VR_LIVCAIX",
                         [](const T &t) {
                             // Equals VR_LIVCAIX_TIT plus VR_LIVCAIX_DEP of record "19", since the
                             // same two calls produce them. A change to how one record takes these
                             // totals has to be made in the other too.
                             return t.d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular)
                                 + t.d.TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes);
                         }),
            C::Calculado("VR_DEDUC", [](const T &t) { return t.d.CalcularTotalDeducoes(); }),
            // The tax.
            C::Calculado("VR_BASECALC", [](const T &t) { return t.d.CalcularBaseCalculo(); }),
            C::Calculado("VR_IMPOSTO",
                         [](const T &t) { return t.d.CalcularImpostoTabela(t.d.CalcularBaseCalculo()); }),
            C::Calculado("VR_DEDIMPOSTO", [](const T &t) { return t.d.CalcularDeducaoIncentivo(); }),
            // The tax due before the domestic employer's contribution is taken from it.
            C::Calculado("VR_IMPDEV1",
                         [](const T &t) {
                             // The contribution is added back to a tax from which it has already
                             // been taken. If ObterImpostoDevido gives 900 and the contribution is
                             // 100, this field holds 1000, VR_CONTRIBPREV 100 and VR_IMPDEV2 900,
                             // so the first less the second gives the third. Writing
                             // ObterImpostoDevido alone here would break that relation.
                             return t.d.CalcularContribuicaoPrevidenciaria() + t.d.ObterImpostoDevido();
                         }),
            C::Calculado("VR_CONTRIBPREV",
                         [](const T &t) { return t.d.CalcularContribuicaoPrevidenciaria(); }),
            C::Calculado("VR_IMPDEV2", [](const T &t) { return t.d.ObterImpostoDevido(); }),
            C::Calculado("VR_IMPFONTE",
                         [](const T &t) {
                             // Again the holder's share only; the tax withheld from the dependants
                             // has its own field, VR_IMPFONTEDEPENDENTE, further down.
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte,
                                                     Titular);
                         }),
            C::Calculado("VR_CARNELEAO",
                         [](const T &t) {
                             // The same sum of two separately cut shares as in VR_RECEX; the
                             // shares stand alone in record "19" as VR_CARNELEAO_TIT and
                             // VR_CARNELEAO_DEP.
                             return t.d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular)
                                 + t.d.TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes);
                         }),
            C::Calculado("VR_IMPCOMPL", [](const T &t) { return t.d.GetImpostoComplementar(); }),
            // Only what may be deducted, unlike "19", which keeps the value typed.
            C::Calculado("VR_IMPEXT", [](const T &t) { return t.d.CalcularImpostoPagoExteriorDedutivel(); }),
            C::Calculado("VR_IRFONTELEI11033", [](const T &t) { return t.d.ObterImpRendaFonteLei(); }),
            C::Calculado("VR_TOTIMPPAGO", [](const T &t) { return t.d.CalcularTotalImpostoPago(); }),
        },
        Saldo<T>("VR_IMPREST"),
        {
            // The assets and debts, and what other parts carry to the declaration.
            C::Calculado("VR_BENSANT",
                         [](const T &t) {
                             // The totals of assets and debts are written as their registries
                             // return them: unlike the income totals above, they do not pass
                             // through TotalCortado. The previous and the current year are two
                             // separate registry calls, so each field must keep the method of its
                             // own year.
                             return t.d.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_BENSATUAL",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_DIVIDAANT",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_DIVIDAATUAL",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_CONJUGE",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroConjuges>()
                                 .Recuperar(t.d.GetIdDeclaracao())
                                 ->CalcularResultado();
                         }),
            C::Calculado("VR_TOTISENTOS", [](const T &t) { return t.d.CalcularTotalRendimentosIsentos(); }),
            C::Calculado("VR_TOTEXCLUS", [](const T &t) { return t.d.CalcularTotalRendimentosExclusivos(); }),
            C::Calculado("VR_IMPGC", [](const T &t) { return t.d.ObterImpostoPagoGanhosCapital(); }),
            C::Calculado("VR_TOTIRFONTELEI11033",
                         [](const T &t) { return t.d.CalcularTotalIRFonteLei11033(); }),
            C::Calculado("VR_IMPRV",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroRendaVariavel>()
                                 .CalcularTotalImpostoPagoRendaVariavel(t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_RENDJURDEPENDENTE",
                         [](const T &t) {
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes);
                         }),
            C::Calculado("VR_IMPFONTEDEPENDENTE",
                         [](const T &t) {
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte,
                                                     Dependentes);
                         }),
            C::Calculado("VR_IMPPAGOVCBENS",
                         [](const T &t) { return ImpostoVariacaoCambial(t.d).GetImpostoBens(); }),
            C::Calculado("VR_IMPPAGOVCESPECIE",
                         [](const T &t) { return ImpostoVariacaoCambial(t.d).GetImpostoEspecie(); }),
            C::Calculado("VR_ISENTOTITULAR",
                         [](const T &t) {
                             // The holder's exempt total comes ready from one registry call, while
                             // the dependants' total in the next field has to be put together from
                             // two sources.
                             return t.d.Cadastro<CadastroRendIsentosNaoTributaveis>().CalcularTotalTitular(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_ISENTODEPENDENTE",
                         [](const T &t) {
                             CadastroRendIsentosNaoTributaveis &isentos
                                 = t.d.Cadastro<CadastroRendIsentosNaoTributaveis>();
                             const IdDeclaracao &id = t.d.GetIdDeclaracao();
                             // The dependants' dividends are computed by the registry, and the
                             // rest comes from the exempt-income object itself: 500 of dividends
                             // and 200 of other incomes give 700. This holds only while
                             // ObterTotalDependentes leaves the dividends out; if it came to
                             // include them, they would be counted twice.
                             return isentos.CalcularLucrosDividendosDependentes(id)
                                 + isentos.Recuperar(id)->ObterTotalDependentes();
                         }),
            C::Calculado("VR_TOTRENDEXCLTITULAR",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroRendTribExclusiva>().CalcularTotalTitular(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_TOTRENDEXCLDEPENDENTE",
                         [](const T &t) {
                             CadastroRendTribExclusiva &exclusivos
                                 = t.d.Cadastro<CadastroRendTribExclusiva>();
                             const IdDeclaracao &id = t.d.GetIdDeclaracao();
                             // Built like the dependants' exempt total: a thirteenth salary of
                             // 1000 obtained from the registry and 300 in the object's own total
                             // give 1300. Here too the object's total must not contain the amount
                             // added beside it.
                             return exclusivos.ObterDecimoTerceiroDependentes(id)
                                 + exclusivos.Recuperar(id)->ObterTotalDependentes();
                         }),
            C::Calculado("VR_TOTDOACOESCAMPANHA", [](const T &t) { return TotalDoacoes(t.d); }),
        });
    return campos;
}

// Read back in this order, each value in a step of its own.
const CamposTXT<RendImpostoPago> &CamposImpostoPagoSimplificada()
{
    using C = CampoTXT<RendImpostoPago>;
    using R = RendImpostoPago;
    // Every entry has a getter and a setter, so the whole record can be restored, and the values
    // belong to the RendImpostoPago part instead of the declaration. The getter and setter of a
    // line must reach the same value, or what is written from one place would be read into
    // another. The holder's and dependants' fields do not follow a regular pattern:
    // VR_TOTAL13DEPEND comes before VR_TOTAL13, while VR_RENDPFEXTDEPEND stands far from
    // VR_RENDPFEXT.
    static const CamposTXT<R> campos {
        C::Valor("VR_RENDPFEXT", &R::GetRendTribPFImpPago, &R::SetRendTribPFImpPago),
        C::Valor("VR_LUCROSTIT", &R::GetLucrosDividendos, &R::SetLucrosDividendos),
        C::Valor("VR_ISENTOS", &R::GetRendTribIsenNTribPFImpPago, &R::SetRendTribIsenNTribPFImpPago),
        C::Valor("VR_EXCLUSIVOS", &R::GetRendTribExclPFImpPago, &R::SetRendTribExclPFImpPago),
        C::Valor("VR_LEAO", &R::GetImpComplementarPFImpPago, &R::SetImpComplementarPFImpPago),
        C::Valor("VR_TOTAL13DEPEND", &R::GetRendTribExcl13Dependentes, &R::SetRendTribExcl13Dependentes),
        C::Valor("VR_TOTAL13", &R::GetRendTribExcl13Titular, &R::SetRendTribExcl13Titular),
        C::Valor("VR_IRFONTELEI11033", &R::GetImpRendFonteTit, &R::SetImpRendFonteTit),
        C::Valor("VR_IRFONTELEI11033_DEP", &R::GetImpRendFonteDep, &R::SetImpRendFonteDep),
        C::Valor("VR_RENDPFEXTDEPEND", &R::GetRendTribPFImpPagoDependentes,
                 &R::SetRendTribPFImpPagoDependentes),
        C::Valor("VR_LEAODEPEND", &R::GetImpComplementarPFImpPagoDependentes,
                 &R::SetImpComplementarPFImpPagoDependentes),
        C::Valor("VR_LUCROSDEPEND", &R::GetLucrosDividendosDependentes, &R::SetLucrosDividendosDependentes),
        C::Valor("VR_ISENTOSDEPEND", &R::GetRendTribIsenNTribDependentes,
                 &R::SetRendTribIsenNTribDependentes),
        C::Valor("VR_EXCLUSIVOSDEPEND", &R::GetRendTribExclDependentes, &R::SetRendTribExclDependentes),
    };
    return campos;
}

// Lists the fields of record "18", all of them with a getter only, so there is no counterpart that
// reads them back. As in the complete model, t.c holds the figures computed beforehand and t.d is
// asked while the record is being written.
const CamposTXT<TotaisSimplificada> &CamposTotaisSimplificada()
{
    using T = TotaisSimplificada;
    using C = CampoTXT<T>;
    // Some names mean something else than in the neighbouring records. VR_IMPOSTO is the tax
    // withheld at source here, but the tax from the progressive table in "20". VR_LEAO is computed
    // here, whereas "17" keeps a value that is read back under that name. Entries therefore cannot
    // be copied between the tables by field name.
    static const CamposTXT<T> campos = Acrescentar(
        CamposTXT<T> {
            // The tax.
            C::Calculado("VR_RENDTRIB", [](const T &t) { return t.c.rendimentosTributaveis; }),
            C::Calculado("VR_DESCSIMP", [](const T &t) { return t.d.CalcularTotalDeducoes(); }),
            C::Calculado("VR_BASECALC", [](const T &t) { return t.d.CalcularBaseCalculo(); }),
            C::Calculado("VR_IMPDEVIDO", [](const T &t) { return t.c.impostoDevido; }),
            C::Calculado("VR_IMPOSTO", [](const T &t) { return t.d.CalcularImpostoRetidoFonte(); }),
            C::Calculado("VR_LEAO", [](const T &t) { return t.d.CalcularCarneLeao(); }),
            C::Calculado("VR_IRFONTELEI11033", [](const T &t) { return t.d.ObterImpRendFonteLei(); }),
        },
        Saldo<T>("VR_IMPRESTIT"),
        {
            // The totals, and what other parts carry to the declaration.
            C::Calculado("VR_TOTISENTO", [](const T &t) { return t.d.CalcularTotalRendimentosIsentos(); }),
            C::Calculado("VR_TOTEXCLUSIVO",
                         [](const T &t) { return t.d.CalcularTotalRendimentosExclusivos(); }),
            C::Calculado("VR_CONJUGE",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroConjuges>()
                                 .Recuperar(t.d.GetIdDeclaracao())
                                 ->CalcularResultado();
                         }),
            C::Calculado("VR_RENDTRIBDEPENDENTE",
                         [](const T &t) {
                             // The matching amount for the holder is VR_RENDPJTITULAR, a few
                             // fields below. Both call the same registry method and differ only in
                             // the flag.
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes);
                         }),
            C::Calculado("VR_IMPOSTODEPENDENTE",
                         [](const T &t) {
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte,
                                                     Dependentes);
                         }),
            C::Calculado("VR_IMPPAGOESPECIE",
                         [](const T &t) { return ImpostoVariacaoCambial(t.d).GetImpostoEspecie(); }),
            C::Calculado("VR_RENDPJTITULAR",
                         [](const T &t) {
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular);
                         }),
            C::Calculado("VR_RENDTRIBAR", [](const T &t) { return t.d.CalcularResultadoTributavelAR(); }),
            C::Calculado("VR_IMPFONTETITILAR",
                         [](const T &t) {
                             // The holder's share of the withheld tax, cut separately from the
                             // dependants' share in VR_IMPOSTODEPENDENTE.
                             return t.d.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte,
                                                     Titular);
                         }),
            C::Calculado("VR_TOTBENSANOBASEANT",
                         [](const T &t) {
                             // The totals of assets and debts come from the same registry calls as
                             // in record "20", under other field names: this one matches
                             // VR_BENSANT there. In this table the debts do not follow the assets
                             // directly but stand after the exempt, exclusive and rural values.
                             return t.d.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_TOTBENSANOBASE",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_RENDISENTITULAR",
                         [](const T &t) { return t.d.ObterIsentosTitularComTransporte(); }),
            C::Calculado("VR_RENDISENDEPEND", [](const T &t) { return t.d.ObterIsentosDependentes(); }),
            C::Calculado("VR_EXCLUSIVOSTITULAR",
                         [](const T &t) { return t.d.ObterExclusivosTitularComTransporte(); }),
            C::Calculado("VR_EXCLUSIVOSDEPENDENTES",
                         [](const T &t) { return t.d.ObterExclusivosDependentes(); }),
            C::Calculado("VR_RESNAOTIBAR",
                         [](const T &t) {
                             // The rural result is split over two fields: this is the part that is
                             // not taxed, taken straight from the rural registry, while
                             // VR_RENDTRIBAR holds the taxable part as the declaration computes
                             // it.
                             return t.d.Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavelTotal(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_TOTDIVIDAANOBASEANTERIOR",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_TOTDIVIDAANOBASE",
                         [](const T &t) {
                             return t.d.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(
                                 t.d.GetIdDeclaracao());
                         }),
            C::Calculado("VR_TOTIRFONTELEI11033",
                         [](const T &t) { return t.d.CalcularTotalIRFonteLei11033(); }),
            C::Calculado("VR_SUBTOTALISENTOTRANSPORTE",
                         [](const T &t) { return t.d.CalcularTotalIsentosTransporte(); }),
            C::Calculado("VR_SUBTOTALEXCLUSIVOTRANSPORTE",
                         [](const T &t) { return t.d.CalcularTotalExclusivosTransporte(); }),
            C::Calculado(
                "VR_GANHOLIQUIDORVTRANSPORTE",
                [](const T &t) {
                    const IdDeclaracao &id = t.d.GetIdDeclaracao();
                    // The net gains are held in two registries and each is asked for its own
                    // amount: 1200 in one and 300 in the other give 1500. The sum is neither cut
                    // nor limited to zero here, so a negative amount on one side would reduce the
                    // other.
                    return t.d.Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(id)
                        + t.d.Cadastro<CadastroRendaVariavelPlanilha>().CalcularGanhosLiquidosPlanilha(id);
                }),
            C::Calculado("VR_RENDISENTOGCTRANSPORTE",
                         [](const T &t) { return t.d.ObterIsentoGanhosCapital(); }),
            C::Calculado("VR_RENDPFEXT", [](const T &t) { return t.d.CalcularRendTribPF(); }),
            C::Calculado("VR_TOTDOACOESCAMPANHA", [](const T &t) { return TotalDoacoes(t.d); }),
        });
    return campos;
}

} // namespace

// Needs no CalculosDaDeclaracao, since no field of record "19" reads the figures; the declaration
// alone is enough to fill it.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroComplementoCompleta(DeclaracaoCompleta &declaracao)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoComplementoCompleta);
    // The wrapper made here gives the lambdas access to the declaration itself: they call its
    // non-const members even through a const T, so t.d refers to the caller's object.
    GravarCampos(*registro, CamposComplementoCompleta(), DaDeclaracao<DeclaracaoCompleta> {declaracao});
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao)
{
    // The figures are computed before the other overload starts writing, which gives the quota
    // field its settled value. They are a temporary that lives until this call returns, long
    // enough for the record to be filled.
    return GerarRegistroTotaisCompleta(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

// For a caller that already has the figures and wants to avoid a second computation. They must
// come from this same declaration in its present state, because nothing here compares the two.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao,
                                                         const CalculosDaDeclaracao &calculos)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotaisCompleta);
    // The inner braces fill the declaration side, read as t.d, and calculos fills the figures,
    // read as t.c.
    GravarCampos(*registro, CamposTotaisCompleta(), TotaisCompleta {{declaracao}, calculos});
    return ListaCom(std::move(registro));
}

// Each typed value in a step of its own, so that one unreadable value does not lose the others.
void FabricaDeclaracaoCentralTXT::LerComplementoCompleta(const ListaRegistros &registros,
                                                         DeclaracaoCompleta &declaracao)
{
    // A file without record "19" is not an error: the declaration keeps the values it has.
    if (registros.Vazia())
        return;
    // A named object, because the setters take a modifiable T. What they store reaches the
    // caller's declaration through it, so nothing has to be copied back afterwards.
    DaDeclaracao<DeclaracaoCompleta> lido {declaracao};
    // Only the first record counts; further ones in the list are ignored. The table is the one
    // used for writing, so a field name cannot differ between the two directions.
    LerCamposEmPassos(*registros[0], CamposComplementoCompleta(), lido);
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroImpostoPagoSimplificada(DeclaracaoSimplificada &declaracao)
{
    // Fetched before the record is created, so a declaration without this part fails with
    // EInvalido before anything is built.
    const RendImpostoPago &parte = ParteImpostoPago(declaracao);
    auto registro = RegistroDaDeclaracao(declaracao, CodigoImpostoPagoSimplificada);
    GravarCampos(*registro, CamposImpostoPagoSimplificada(), parte);
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao)
{
    // As in the complete model, the computation finishes before any field is written, so the
    // balance and the number of quotas belong together.
    return GerarRegistroTotaisSimplificada(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

// The figures given must have been computed from this declaration: the balance comes from them,
// but the number of quotas and many totals come from the declaration, and a mismatch would go into
// the record unnoticed.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao,
                                                             const CalculosDaDeclaracao &calculos)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotaisSimplificada);
    GravarCampos(*registro, CamposTotaisSimplificada(), TotaisSimplificada {{declaracao}, calculos});
    return ListaCom(std::move(registro));
}

void FabricaDeclaracaoCentralTXT::LerImpostoPagoSimplificada(const ListaRegistros &registros,
                                                             DeclaracaoSimplificada &declaracao)
{
    // Tested before the part is looked up, so a declaration without it raises no error when the
    // file has no record "17" to read.
    if (registros.Vazia())
        return;
    // ParteImpostoPago is evaluated before the reading starts, so a missing part throws with no
    // value stored yet. The fields are then set directly on the object that the registry returned.
    LerCamposEmPassos(*registros[0], CamposImpostoPagoSimplificada(), ParteImpostoPago(declaracao));
}

} // namespace zirk
