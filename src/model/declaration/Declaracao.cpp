/*
 * Computes what every declaration shares: the balance of tax, the taxable base, the quotas, the
 * joined rural result, the tests of the obligation to deliver and the common steps of the
 * pending-issue check. The totals that depend on the model throw here, and the shared formulas
 * reach them through virtual calls, so the formulas work only on an object whose model overrides
 * them. Amounts come from the borrowed registries, asked with the declaration's key, so
 * SetCadastros has to run before any of them is read. The quota methods also rewrite the chosen
 * number of quotas, which makes the order of calls matter. The Validar methods report by throwing,
 * and VerificarPasso turns each throw into an entry of the list.
 */
#include "model/declaration/Declaracao.h"

#include "base/text/Texto.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastrosDeclaracao.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/TabelaProgressiva.h"
#include "model/foreigncurrency/ApuracaoVC.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/tables/CadastroTabelas.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

#include <algorithm>
#include <cmath>

namespace zirk {

namespace {

// The thresholds of the obligation to deliver.
constexpr double LimiteRendimentosTributaveis = 14992.32;
constexpr double LimiteIsentosEExclusivos = 40000;
constexpr double LimiteBens = 80000;
// Compared with one sum, the rural revenue of Brasil plus the result abroad, in
// ObrigadaPelaReceitaRural.
constexpr double LimiteReceitaRural = 74961.6;
// An occupation code, compared as text, that obliges whatever the amounts are.
constexpr const char *NaturezaObrigada = "12";

// The quotas: at most eight, none below fifty whole reais.
constexpr int MaximoQuotas = 8;
// Tested against the quota without its cents, so 49.99 counts as 49 and is too small.
constexpr double QuotaMinima = 50;

// The most quotas a balance to pay allows: one below the minimum, else the most whose whole reais
// reach it.
int MaximoQuotasDoSaldo(double saldo)
{
    // The minimum only forbids splitting: a balance of 30.00 is still payable, in one quota.
    if (saldo < QuotaMinima)
        return 1;
    int quotas = MaximoQuotas;
    // Goes down from eight until the whole reais of a quota reach the minimum. For 400.00 eight
    // quotas of 50 pass at once; for 399.99 an eighth is 49.99, cut to 49, so seven are allowed.
    // The test on quotas keeps the result at 1 or more, which CalcularValorQuota relies on.
    while (quotas > 1 && std::trunc(saldo / quotas) < QuotaMinima)
        --quotas;
    return quotas;
}

bool EmBranco(const std::string &texto)
{
    return Texto::Aparar(texto).empty();
}

} // namespace

// The bank data exist from the start because GetInformacoesBancarias dereferences them without a
// test. The registries stay unset until SetCadastros.
Declaracao::Declaracao(IdDeclaracao *id)
    : m_id(id)
    , m_informacoesBancarias(std::make_unique<InformacoesBancarias>())
{
}

// Defined here, where InformacoesBancarias is a complete type, as the unique_ptr needs in order to
// delete it.
Declaracao::~Declaracao() = default;

// The new object must not be null, since the getter and ValidarInformacoesBancarias dereference it
// untested. A reference taken from the getter earlier dangles after this call.
void Declaracao::SetInformacoesBancarias(std::unique_ptr<InformacoesBancarias> informacoes)
{
    m_informacoesBancarias = std::move(informacoes);
}

void Declaracao::Abstrata(const char *operacao)
{
    // Never returns, which is why the methods below that promise a double can end without a return
    // statement.
    throw EAbstractError(std::string("Operação abstrata chamada: ") + operacao);
}

// ---- what the model decides

bool Declaracao::VerificarObrigatoriedade()
{
    Abstrata("VerificarObrigatoriedade");
}
double Declaracao::CalcularTotalRendimentosTributaveis()
{
    Abstrata("CalcularTotalRendimentosTributaveis");
}
double Declaracao::CalcularImpostoRetidoFonte()
{
    Abstrata("CalcularImpostoRetidoFonte");
}
double Declaracao::CalcularTotalIRFonteLei11033()
{
    Abstrata("CalcularTotalIRFonteLei11033");
}
double Declaracao::CalcularTotalDeducoes()
{
    Abstrata("CalcularTotalDeducoes");
}
double Declaracao::CalcularTotalRendimentosIsentos()
{
    Abstrata("CalcularTotalRendimentosIsentos");
}
double Declaracao::CalcularTotalRendimentosExclusivos()
{
    Abstrata("CalcularTotalRendimentosExclusivos");
}
double Declaracao::CalcularImpostoDevido()
{
    Abstrata("CalcularImpostoDevido");
}
double Declaracao::CalcularRendimentosMenosDeducoes()
{
    Abstrata("CalcularRendimentosMenosDeducoes");
}
double Declaracao::CalcularTotalImpostoPago()
{
    Abstrata("CalcularTotalImpostoPago");
}

// Positive is tax to pay, negative is tax to refund: 1500.00 due against 1800.50 paid gives
// -300.50. The cut goes toward zero, so a difference smaller than a cent on either side becomes a
// balance of 0.
double Declaracao::CalcularSaldoImposto()
{
    return Cortar(CalcularImpostoDevido() - CalcularTotalImpostoPago());
}

// Applies one rate to the whole base and takes off that band's fixed amount, instead of adding the
// tax band by band. The comparisons are strict, so a base equal to a limit stays in the lower
// band, and one up to LimiteIsencao pays nothing.
double Declaracao::CalcularImpostoTabela(double base)
{
    using Tabela = TabelaProgressiva;
    double imposto = 0;
    if (base > Tabela::LimiteFaixa15)
        imposto = Cortar(base * Tabela::Aliquota275 - Tabela::Deducao275);
    else if (base > Tabela::LimiteIsencao)
        imposto = Cortar(base * Tabela::Aliquota15 - Tabela::Deducao15);
    // The fixed amount may exceed the product, as it does for a small base; the tax then stops at
    // 0 instead of turning into a credit.
    return imposto < 0 ? 0 : imposto;
}

// ---- the parts

Contribuinte *Declaracao::GetContribuinte()
{
    // The registry is asked whether the declaration can be opened before the record is fetched.
    // Callers have to test for nullptr, as ObrigadaPelosValores does.
    return Cadastro<CadastroContribuintes>().PodeAbrirDeclaracao(*m_id)
        ? Cadastro<CadastroContribuintes>().Recuperar(*m_id)
        : nullptr;
}

// ---- the capital gains

double Declaracao::ObterImpostoPagoGanhosCapital()
{
    auto transportes = Cadastro<CadastroGanhosCapital>().RecuperarTransportes(*m_id);
    return transportes ? transportes->GetTotalImpostoPago() : 0;
}

// ---- the variable-income demonstrative and the fund worksheet, unchanged

// ---- the tax

double Declaracao::CalcularBaseCalculo()
{
    // Both totals are virtual, so each call recomputes them under the current model; nothing is
    // cached.
    return BaseCalculo(CalcularTotalRendimentosTributaveis(), CalcularTotalDeducoes());
}

// Needs no declaration, so a caller that already has both totals can get the base without
// computing them again. Incomes of 10000 with deductions of 12500 give 0, not -2500.
double Declaracao::BaseCalculo(double rendimentos, double deducoes)
{
    const double base = Cortar(rendimentos - deducoes);
    return base < 0 ? 0 : base;
}

// Does more than compute: it also brings the stored choice into line with the balance. It doesn't
// lower a choice above the maximum; CalcularValorQuota does that.
int Declaracao::CalcularMaximoQuotas()
{
    double saldo = CalcularSaldoImposto();
    // A zero balance and a refund both clear the choice, so a later balance to pay starts again
    // from one quota.
    if (saldo <= 0) {
        m_numeroQuotas = 0;
        return 0;
    }
    if (m_numeroQuotas == 0)
        m_numeroQuotas = 1;
    return MaximoQuotasDoSaldo(saldo);
}

int Declaracao::CalcularNumeroQuotas()
{
    // Worked out before m_numeroQuotas is read, because the call may change it. With eight chosen
    // and a balance of 300.00 the maximum is six, so six is returned while the stored choice
    // remains eight.
    const int maximo = CalcularMaximoQuotas();
    return std::min(m_numeroQuotas, maximo);
}

// Recomputes the whole tax to get the balance; a caller that has the balance should use the
// overload below.
double Declaracao::CalcularValorQuota()
{
    return CalcularValorQuota(CalcularSaldoImposto());
}

// A number chosen while the balance was higher is lowered here to what the balance allows now, so
// that the summary, the DARF, the delivery file and its receipt, which all read the number after the
// value, give the same quotas of the same value.
double Declaracao::CalcularValorQuota(double saldo)
{
    if (saldo > 0) {
        // The maximum is never below 1, so the bounds of the clamp are always in order and the
        // division below never has a zero divisor. With eight chosen and 210.00 to pay, the choice
        // falls to four and each quota is 52.50.
        m_numeroQuotas = std::clamp(m_numeroQuotas, 1, MaximoQuotasDoSaldo(saldo));
        return Cortar(saldo / m_numeroQuotas);
    }
    // Only a refund clears the choice here; a balance of exactly 0 leaves the stored number as it
    // was.
    if (saldo < 0)
        m_numeroQuotas = 0;
    return 0;
}

double Declaracao::CalcularResultadoTributavelAR()
{
    // The last argument picks the side: false for Brasil, true for abroad.
    double brasil = Cadastro<CadastroResultadoAR>().CalcularResultadoTributavel(*m_id, false);
    double exterior = Cadastro<CadastroResultadoAR>().CalcularResultadoTributavel(*m_id, true);
    // With opposite signs the gain stands alone: 10000 in Brasil and -4000 abroad give 10000, not
    // 6000.
    if (brasil > 0 && exterior < 0)
        return Cortar(brasil);
    if (brasil < 0 && exterior > 0)
        return Cortar(exterior);
    // Reached when both sides have the same sign or one of them is 0, so two losses add up and the
    // result can be negative.
    return Cortar(brasil + exterior);
}

// The form that enters taxable income, so that a rural loss doesn't lower the other incomes.
double Declaracao::CalcularResultadoTributavelARPositivo()
{
    double resultado = CalcularResultadoTributavelAR();
    return resultado < 0 ? 0 : resultado;
}

double Declaracao::ObterRendimentosMenosDeducoes()
{
    // Throws EAbstractError on a model that doesn't override the line, so callers have to know
    // which model they hold.
    return Cortar(CalcularRendimentosMenosDeducoes());
}

// ---- obligation tests

bool Declaracao::TemOperacoesRendaVariavel()
{
    // Each month and each market is tested against zero on its own. A loss therefore counts as
    // much as a gain, and a gain in March isn't cancelled by an equal loss in April.
    for (int mes = 1; mes <= 12; ++mes)
        if (Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(*m_id, mes,
                                                                   CadastroRendaVariavel::Mercado::Comuns)
                != 0
            || Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                   *m_id, mes, CadastroRendaVariavel::Mercado::DayTrade)
                != 0)
            return true;
    return false;
}

namespace {
// Serves any list whose items give GetImpostoDevido, and stops at the first item with tax; an
// empty list has none.
template<class T> bool AlgumComImpostoDevido(const IIteradorItens<T> &bens)
{
    for (int i = 0; i < bens.Quantidade(); ++i)
        if (bens.GetItem(i)->GetImpostoDevido() > 0)
            return true;
    return false;
}

// Accepts null, which covers both a failed dynamic_cast and a side that a mixed variation doesn't
// have.
bool ComImpostoDevido(const ApuracaoVC *apuracao)
{
    return apuracao && apuracao->GetTotalImpostoDevido() > 0;
}
} // namespace

bool Declaracao::TemImpostoGanhosCapital()
{
    // The lists are asked for one at a time, and the first with tax due spares the rest.
    return AlgumComImpostoDevido(*Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(*m_id))
        || AlgumComImpostoDevido(*Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(*m_id))
        || AlgumComImpostoDevido(*Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(*m_id));
}

// The kind says which concrete class the item should have. If the item is of another class, the
// cast gives null and the item counts as having no tax.
bool Declaracao::TemImpostoVariacaoCambial(const VariacaoCambial &item, TipoVariacaoCambial tipo) const
{
    switch (tipo) {
    case TipoVariacaoCambial::Reais:
    case TipoVariacaoCambial::MoedaEstrangeira:
        return ComImpostoDevido(dynamic_cast<const ApuracaoVC *>(&item));
    // A mixed variation carries two computations, one in reais and one in foreign currency; tax in
    // either is enough.
    case TipoVariacaoCambial::Mista: {
        auto mista = dynamic_cast<const VariacaoCambialMista *>(&item);
        return mista
            && (ComImpostoDevido(mista->GetApuracaoReal())
                || ComImpostoDevido(mista->GetApuracaoEstrangeira()));
    }
    case TipoVariacaoCambial::Especie: {
        auto especie = dynamic_cast<const Especie *>(&item);
        return especie && especie->GetImposto() > 0;
    }
    }
    // A kind with no case above counts as having no tax.
    return false;
}

bool Declaracao::TemImpostoVariacaoCambial()
{
    // The lists share one item type, so each travels with the kind that tells the overload above
    // how to read its items. All of them are fetched while the array is built, before the first
    // item is tested.
    const std::pair<TipoVariacaoCambial, std::shared_ptr<IIteratorVariacaoCambial>> listas[] = {
        {TipoVariacaoCambial::Reais,
         Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(*m_id)},
        {TipoVariacaoCambial::MoedaEstrangeira,
         Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMoedaEstrangeira(*m_id)},
        {TipoVariacaoCambial::Mista,
         Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(*m_id)},
        {TipoVariacaoCambial::Especie,
         Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(*m_id)},
    };
    for (const auto &[tipo, itens] : listas)
        for (int i = 0; i < itens->Quantidade(); ++i)
            if (TemImpostoVariacaoCambial(*itens->GetItem(i), tipo))
                return true;
    return false;
}

// A company share whose tax withheld is negative counts as none.
double Declaracao::SomarImpostoRendaFonteParticipacoes()
{
    double soma = 0;
    auto participacoes = Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(*m_id);
    // The floor applies to each item, not to the sum: -30 and 50 give 50, where a plain sum would
    // give 20.
    for (int i = 0; i < participacoes->Quantidade(); ++i)
        soma += std::max(participacoes->GetItem(i)->GetImpostoRendaFonte(), 0.0);
    return soma;
}

// Every comparison is strict: a value at its threshold does not oblige.
bool Declaracao::ObrigadaPelosValores()
{
    // Exempt and exclusive incomes are added before the comparison, so 25000 and 16000 oblige
    // together though neither passes 40000 alone.
    if (CalcularTotalRendimentosTributaveis() > LimiteRendimentosTributaveis
        || CalcularTotalRendimentosIsentos() + CalcularTotalRendimentosExclusivos() > LimiteIsentosEExclusivos
        || Cadastro<CadastroBens>().CalcularTotalAnoAtual(*m_id) > LimiteBens || TemOperacoesRendaVariavel()
        || TemImpostoGanhosCapital() || TemImpostoVariacaoCambial())
        return true;
    // The taxpayer is read only when no amount has obliged already. Without one, the occupation
    // obliges nobody.
    const Contribuinte *contribuinte = GetContribuinte();
    return contribuinte && contribuinte->GetNaturezaOcupacao().GetCodigo() == NaturezaObrigada;
}

bool Declaracao::ObrigadaPelaReceitaRural()
{
    // Brasil enters with its whole revenue but the side abroad with its result: 70000 and 5000
    // make 75000, which is above the limit.
    return Cadastro<CadastroResultadoAR>().CalcularReceitaTotal(*m_id, false)
        + Cadastro<CadastroResultadoAR>().CalcularResultadoI(*m_id, true)
        > LimiteReceitaRural;
}

// ---- the checks of the identification sheet

void Declaracao::ValidarRespostaDeclaracaoConjunta(int resposta) const
{
    // Yes and no both pass. The three questions raise EErroZirk, while the receipt checks below
    // raise EAvisoZirk.
    if (resposta == SemResposta)
        throw EErroZirk("Pergunta \"Esta declaração é em conjunto\" sem resposta");
}

void Declaracao::ValidarRespostaRetificadora(int resposta) const
{
    if (resposta == SemResposta)
        throw EErroZirk("Pergunta \"Esta declaração é retificadora\" sem resposta");
}

void Declaracao::ValidarRespostaMudancaEndereco(int resposta) const
{
    if (resposta == SemResposta)
        throw EErroZirk(
            "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta");
}

void Declaracao::ValidarNumeroReciboDeclaracaoAnterior(const std::string &numero) const
{
    // Tested ahead of the format so that a missing number and a malformed one get different
    // messages.
    if (EmBranco(numero))
        throw EAvisoZirk("Falta Nº do recibo da declaração anterior");
    // Turns the format's own ENumeroReciboInvalido into the EAvisoZirk of this sheet, with a text
    // that says which of the two receipts is wrong.
    RelancarNaFicha<ENumeroReciboInvalido, EAvisoZirk>([&] { ClasseNumeroRecibo::Validar(numero); },
                                                       "Nº do recibo da declaração anterior inválido");
}

void Declaracao::ValidarNumeroReciboUltimaDeclaracao(const std::string &numero) const
{
    if (EmBranco(numero))
        return;
    RelancarNaFicha<ENumeroReciboInvalido, EAvisoZirk>(
        [&] { ClasseNumeroRecibo::Validar(numero); },
        "Nº do recibo da última declaração entregue do exercício de 2006 inválido.");
}

void Declaracao::ValidarCPFInventariante()
{
    // The two numbers are compared as they stand, without normalising, so both have to be kept in
    // the same form.
    if (Cadastro<CadastroInventariantes>().Recuperar(*m_id)->GetCPFInventariante() == GetCPF())
        throw EErroZirk("O CPF do Inventariante não pode ser o mesmo do Contribuinte");
}

void Declaracao::ValidarInformacoesBancarias() const
{
    // Blank fields matter only with automatic debit, and then any one of the three raises the same
    // error.
    const InformacoesBancarias &banco = *m_informacoesBancarias;
    if (banco.GetDebitoAutomatico()
        && (EmBranco(banco.GetCodigoBanco()) || EmBranco(banco.GetCodigoAgencia())
            || EmBranco(banco.GetContaCorrente())))
        throw EErroZirk("Informações bancárias não preenchidas");
}

// Looks only at Brasil, which is what the false arguments select. The lists count as filled when
// they hold an item, whatever is in it, and the amounts of the result when they differ from zero,
// negatives included.
bool Declaracao::OutraFichaRuralBrasilPreenchida()
{
    if (Cadastro<CadastroReceitasDespesasAR>().Recuperar(*m_id)->TemValores())
        return true;
    const ResultadoAR &resultado = *Cadastro<CadastroResultadoAR>().Recuperar(*m_id, false);
    if (resultado.GetPrejuizoExercicioAnterior() != 0
        || resultado.GetReceitaRecebidaAnoAtualVendaEntregaFutura() != 0
        || resultado.GetValorAdiantamentoAteAnoAnterior() != 0 || resultado.GetOpcaoArbitramento() != 0)
        return true;
    return Cadastro<CadastroRebanhoAR>().Recuperar(*m_id, false)->TemValores()
        || Cadastro<CadastroBensAR>().Recuperar(*m_id, false)->Quantidade() > 0
        || Cadastro<CadastroDividasAR>().Recuperar(*m_id, false)->Quantidade() > 0;
}

void Declaracao::ValidarIdentificacaoAR()
{
    // The other sheets are read only when no property is identified, since one identified property
    // already satisfies the rule.
    if (Cadastro<CadastroIdentificacaoAR>().Recuperar(*m_id, false)->Quantidade() == 0
        && OutraFichaRuralBrasilPreenchida())
        throw EErroZirk("Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.");
}

// ---- the pending-issue check

const CadastrosDeclaracao &Declaracao::Cadastros() const
{
    // Each Cadastro call passes here, so a declaration never given its registries fails with an
    // exception instead of dereferencing null.
    if (!m_cadastros)
        throw ECadastroTabelas(mensagens::CadastroTabelasNaoConfigurado);
    return *m_cadastros;
}

// Every step in its fixed order; an issue found by one step never keeps the steps after it from
// running, while a store or table error stops the check (the issues found so far stay in the list).
void Declaracao::VerificarPendencias(ListaPendencias &lista)
{
    VerificarAtividadeRural(lista);
    VerificarIdentificacao(lista);
    VerificarEspolioEBanco(lista);
    // The last common stage; a model that adds sheets of its own runs them after this returns.
    VerificarPartes(lista, EtapaVerificacao::Fichas);
}

void Declaracao::VerificarPartes(ListaPendencias &lista, EtapaVerificacao etapa)
{
    const Modelo modelo = ModeloDaDeclaracao();
    // Asks for the table registry before any part runs, so a declaration without registries throws
    // here, outside VerificarPasso, and the error leaves the whole check.
    const VerificacaoDaParte verificacao {*this, *m_id, modelo, Cadastro<CadastroTabelas>(), lista};
    // One pass over the set for each stage, so parts of the same stage keep the set's order. A
    // part the model doesn't include is skipped without an issue.
    for (const CadastrosDeclaracao::Parte &parte : Cadastros().PartesDaDeclaracao())
        if (parte.etapa == etapa && Inclui(parte.verificada, modelo))
            parte.verificar(Cadastros(), verificacao);
}

void Declaracao::VerificarAtividadeRural(ListaPendencias &lista)
{
    VerificarPasso(lista, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade",
                   [&] { ValidarIdentificacaoAR(); });
    VerificarPartes(lista, EtapaVerificacao::AtividadeRural);
}

// The receipts are tested only once the rectifying question is answered: the previous one of a
// rectifying declaration, the last one of the year before of a first declaration.
void Declaracao::VerificarIdentificacao(ListaPendencias &lista)
{
    // The CPF and the name are separate steps under the same field label, so both can appear in
    // the list at once.
    VerificarPasso(lista, FichaIdentificacao, "Nome do Contribuinte",
                   [&] { IdDeclaracao::ValidarCPF(GetCPF()); });
    VerificarPasso(lista, FichaIdentificacao, "Nome do Contribuinte",
                   [&] { IdDeclaracao::ValidarNome(GetNome()); });
    VerificarPartes(lista, EtapaVerificacao::Identificacao);
    VerificarPasso(lista, FichaIdentificacao, "Pergunta \"Esta declaração é em conjunto\"",
                   [&] { ValidarRespostaDeclaracaoConjunta(m_declaracaoConjunta); });
    VerificarPasso(lista, FichaIdentificacao, "Pergunta \"Esta declaração é retificadora\"",
                   [&] { ValidarRespostaRetificadora(GetRetificadora()); });
    // An unanswered question is 255, which matches neither this test nor the one for 0, so no
    // receipt issue is added to the one the question already gave.
    if (GetRetificadora() == 1)
        VerificarPasso(lista, FichaIdentificacao, "Nº do recibo da declaração anterior",
                       [&] { ValidarNumeroReciboDeclaracaoAnterior(m_reciboAnterior); });
    VerificarPasso(lista, FichaIdentificacao,
                   "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
                   [&] { ValidarRespostaMudancaEndereco(m_mudancaEndereco); });
    if (GetRetificadora() == 0)
        VerificarPasso(
            lista, FichaIdentificacao,
            "Nº do recibo da última declaração entregue do exercício de 2006 em branco ou inválido.",
            [&] { ValidarNumeroReciboUltimaDeclaracao(m_reciboUltima); });
}

void Declaracao::VerificarEspolioEBanco(ListaPendencias &lista)
{
    // The parts of this stage come ahead of the comparison of CPFs, which fixes the order of their
    // issues in the list.
    VerificarPartes(lista, EtapaVerificacao::Espolio);
    VerificarPasso(lista, Inventariante::Ficha, "O CPF do Inventariante não pode ser o mesmo do Contribuinte",
                   [&] { ValidarCPFInventariante(); });
    // The bank data sit on the sheet that closes each model.
    VerificarPasso(lista, GetCompleta() ? "Cálculo do Imposto" : "Resumo da Declaração", "Código do Banco",
                   [&] { ValidarInformacoesBancarias(); });
}

} // namespace zirk
