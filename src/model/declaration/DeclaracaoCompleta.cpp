/*
 * Computes the tax of the complete model: the incomes less itemised deductions, the table's tax
 * less incentives and the domestic employee's pension contribution, and the tax already paid. The
 * base class drives it, since its balance, taxable base and quotas call the totals overridden
 * here. The credit for tax paid abroad needs the tax computed twice, with and without the income
 * from abroad, so a change to a cap or to the incentives has to reach both computations. The
 * pending-issue check runs the common steps first and then adds the sheets of this model.
 */
#include "model/declaration/DeclaracaoCompleta.h"

#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DemonstrativosLei11033.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/declaration/TotaisDaEntrega.h"
#include "model/rural/CadastroResultadoAR.h"

#include <algorithm>
#include <set>

namespace zirk {

namespace {

// Comparisons with the percentage caps forgive the fraction of a cent the products leave behind.
constexpr double Tolerancia = 0.001;

// With a limit of 120.00, a value of 120.0005 is kept and 120.01 becomes 120.00. There is no lower
// bound, so a negative value passes unchanged.
double Limitar(double valor, double limite)
{
    return valor - limite <= Tolerancia ? valor : limite;
}

constexpr const char *FichaImpostoPago = "Imposto Pago";

using RendPF = CadastroRendimentosPFExterior;
// These two name the bool that the registries take: false for the holder, true for the dependents.
constexpr bool Titular = false;
constexpr bool Dependentes = true;

} // namespace

DeclaracaoCompleta::DeclaracaoCompleta(IdDeclaracao *id)
    : Declaracao(id)
{
}

// ---- incomes

double DeclaracaoCompleta::CalcularTotalRendimentosTributaveis()
{
    // Each registry total is cut before the addition, so fractions of a cent in different sources
    // never join into a cent. The rural result comes in its positive form and can only raise the
    // total.
    return Cortar(TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Titular)
                  + TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, Dependentes)
                  + TotalCortado(&RendPF::CalcularTotalRendPF, Titular)
                  + TotalCortado(&RendPF::CalcularTotalRendPF, Dependentes)
                  + TotalCortado(&RendPF::CalcularTotalRendExterior, Titular)
                  + TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes)
                  + CalcularResultadoTributavelARPositivo());
}

double DeclaracaoCompleta::CalcularTotalRendimentosIsentos()
{
    return TotalCortado(&CadastroRendIsentosNaoTributaveis::CalcularTotal);
}

double DeclaracaoCompleta::CalcularTotalRendimentosExclusivos()
{
    return TotalCortado(&CadastroRendTribExclusiva::CalcularTotal);
}

double DeclaracaoCompleta::CalcularRendimentosMenosDeducoes()
{
    // Unlike the taxable base, this takes in exempt and exclusive incomes and may go below zero:
    // 50000, 5000 and 2000 less deductions of 12000 give 45000.
    return Cortar(CalcularTotalRendimentosTributaveis() + CalcularTotalRendimentosIsentos()
                  + CalcularTotalRendimentosExclusivos() - CalcularTotalDeducoes());
}

// ---- deductions

double DeclaracaoCompleta::CalcularPrevidenciaOficial(bool dependentes)
{
    // The raw totals are added first and cut once: 10.006 and 5.006 give 15.01, where cutting each
    // one first would give 15.00.
    return Cortar(
        Cadastro<CadastroRendPJ>().CalcularTotalPrevidenciaOficial(*m_id, dependentes)
        + Cadastro<CadastroRendimentosPFExterior>().CalcularTotalPrevidenciaOficial(*m_id, dependentes));
}

// Adds the four raw totals itself rather than the two results of CalcularPrevidenciaOficial,
// because those are already cut and their sum could come out a cent lower.
double DeclaracaoCompleta::CalcularDeducaoPrevidenciaOficial()
{
    const IdDeclaracao &id = *m_id;
    return Cortar(Cadastro<CadastroRendPJ>().CalcularTotalPrevidenciaOficial(id, false)
                  + Cadastro<CadastroRendPJ>().CalcularTotalPrevidenciaOficial(id, true)
                  + Cadastro<CadastroRendimentosPFExterior>().CalcularTotalPrevidenciaOficial(id, false)
                  + Cadastro<CadastroRendimentosPFExterior>().CalcularTotalPrevidenciaOficial(id, true));
}

namespace {
// One person's education counts once, up to the cap; reimbursements above what was paid count as
// nothing rather than adding to the taxable base.
double InstrucaoDaPessoa(double total)
{
    return std::clamp(total, 0.0, DeclaracaoCompleta::LimiteInstrucao);
}

// An expense has one code for Brasil and another for abroad; either one puts the payment in the
// same group.
bool EhDoPar(const Pagamento &pagamento, const char *codigoBrasil, const char *codigoExterior)
{
    return pagamento.GetCodigo() == codigoBrasil || pagamento.GetCodigo() == codigoExterior;
}
} // namespace

double DeclaracaoCompleta::CalcularDeducaoInstrucao()
{
    const IdDeclaracao &id = *m_id;
    // The registry returns a person's whole total, so these sets make sure each person is added
    // once. Two payments of 1000 for one dependent add 2000 a single time, not twice. Dependents
    // and alimentandos have separate sets, so an equal key in one doesn't hide a person in the
    // other.
    std::set<int> dependentes, alimentandos;
    double soma = 0;
    // Any order gives the same sum: the one the payments' sheet shows is left as it is.
    auto pagamentos = Cadastro<CadastroPagamentos>().Recuperar(*m_id, OrdemAtual);
    for (int i = 0; i < pagamentos->Quantidade(); ++i) {
        const Pagamento &pagamento = *pagamentos->GetItem(i);
        int chave = pagamento.GetChaveDependente();
        // The second member of insert's result is true only when the key is new, that is, at the
        // person's first payment. The code is tested first, so payments of other kinds never enter
        // the set.
        if (EhDoPar(pagamento, "03", "04") && dependentes.insert(chave).second)
            soma += InstrucaoDaPessoa(Cadastro<CadastroPagamentos>().CalcularInstrucaoDependente(id, chave));
        if (EhDoPar(pagamento, "05", "06") && alimentandos.insert(chave).second)
            soma += InstrucaoDaPessoa(Cadastro<CadastroPagamentos>().CalcularInstrucaoAlimentando(id, chave));
    }
    // The holder has a cap of their own, as each person above has, so what one person leaves
    // unused can't be taken up by another.
    return Cortar(
        soma + std::min(TotalCortado(&CadastroPagamentos::CalcularDeducaoInstrucaoTitular), LimiteInstrucao));
}

// Counts people, not payments: three payments spread over two keys give 2.
int DeclaracaoCompleta::ContarComInstrucao(const char *codigoBrasil, const char *codigoExterior)
{
    std::set<int> chaves;
    auto pagamentos = Cadastro<CadastroPagamentos>().Recuperar(*m_id, OrdemAtual);
    for (int i = 0; i < pagamentos->Quantidade(); ++i)
        if (EhDoPar(*pagamentos->GetItem(i), codigoBrasil, codigoExterior))
            chaves.insert(pagamentos->GetItem(i)->GetChaveDependente());
    return static_cast<int>(chaves.size());
}

double DeclaracaoCompleta::CalcularDeducaoPrevidenciaPrivadaFAPI()
{
    // The cap follows taxable income, so a change in any income can change this deduction even
    // when no payment was touched.
    double limite = Cortar(CalcularTotalRendimentosTributaveis() * PercentualPrevidenciaPrivada);
    // Private pension and FAPI share this single cap; it applies to their sum, not to each.
    return Cortar(Limitar(TotalCortado(&CadastroPagamentos::CalcularDeducaoPrevidenciaPrivada)
                              + TotalCortado(&CadastroPagamentos::CalcularDeducaoFAPI),
                          limite));
}

double DeclaracaoCompleta::CalcularTotalDeducoes()
{
    // CalcularDeducoesSemRendimentosExterior takes this total and replaces only the
    // private-pension term, so that term has to stay in the sum exactly as
    // CalcularDeducaoPrevidenciaPrivadaFAPI gives it.
    return Cortar(
        TotalCortado(&RendPF::CalcularTotalLivroCaixa, Titular) + CalcularDeducaoPrevidenciaOficial()
        + TotalCortado(&CadastroDependentes::CalcularDeducaoDependentes) + CalcularDeducaoInstrucao()
        + TotalCortado(&CadastroPagamentos::CalcularDeducaoDespesasMedicas)
        + TotalCortado(&CadastroPagamentos::CalcularDeducaoPensaoAlimenticia)
        + TotalCortado(&RendPF::CalcularTotalLivroCaixa, Dependentes)
        + CalcularDeducaoPrevidenciaPrivadaFAPI());
}

// ---- the tax

double DeclaracaoCompleta::ObterTotalIncentivos()
{
    // The amount before any cap; LimitarIncentivos applies the one that depends on the tax.
    return Cortar(TotalCortado(&CadastroPagamentos::CalcularDeducaoEstatutoCrianca)
                  + TotalCortado(&CadastroPagamentos::CalcularDeducaoIncentivoCultura)
                  + TotalCortado(&CadastroPagamentos::CalcularDeducaoIncentivoAudiovisual));
}

double DeclaracaoCompleta::CalcularDeducaoIncentivo()
{
    return LimitarIncentivos(CalcularImpostoTabela(CalcularBaseCalculo()));
}

// Takes the tax as an argument because the cap is needed for two of them: the tax on the full base
// and the tax without the income from abroad.
double DeclaracaoCompleta::LimitarIncentivos(double imposto)
{
    return Limitar(ObterTotalIncentivos(), Cortar(imposto * PercentualIncentivos));
}

double DeclaracaoCompleta::CalcularImpostoDevidoI()
{
    // The incentive's cap comes from the same table tax it is subtracted from, and both start from
    // CalcularBaseCalculo.
    return Cortar(Cortar(CalcularImpostoTabela(CalcularBaseCalculo())) - CalcularDeducaoIncentivo());
}

// A payment reimbursed beyond what was paid gives nothing to take from the tax, never something to
// add to it.
double DeclaracaoCompleta::LimitarContribuicaoPrevidenciaria(double limite)
{
    double contribuicao = Cadastro<CadastroPagamentos>().CalcularTotalPrevidenciaEmpregadoDomestico(*m_id);
    // The floor comes before the limit, so a negative total ends at 0.
    contribuicao = std::min(std::max(contribuicao, 0.0), limite);
    // The second cap is the tax itself, so the contribution can bring the tax due to zero but not
    // below. A contribution of 400 within the limit, against a tax of 250, counts as 250.
    return std::min(contribuicao, CalcularImpostoDevidoI());
}

double DeclaracaoCompleta::CalcularContribuicaoPrevidenciaria()
{
    return LimitarContribuicaoPrevidenciaria(LimiteContribuicaoPrevidenciaria);
}

double DeclaracaoCompleta::CalcularImpostoDevido()
{
    // The difference isn't cut here; CalcularSaldoImposto cuts it once the tax paid is taken off.
    return CalcularImpostoDevidoI() - CalcularContribuicaoPrevidenciaria();
}

// ---- tax paid

// The table's tax and the incentives are already in cents, so this is "Imposto devido I".
double DeclaracaoCompleta::CalcularImpostoComRendimentosExterior()
{
    return CalcularImpostoDevidoI();
}

// Swaps the private pension for the amount the smaller income allows. With deductions of 20000
// that include 6000 of private pension, a new cap of 4500 gives 18500. The other deductions stay
// as they are.
double DeclaracaoCompleta::CalcularDeducoesSemRendimentosExterior(double rendimentos)
{
    double previdenciaPrivada = CalcularDeducaoPrevidenciaPrivadaFAPI();
    double limitada = Limitar(previdenciaPrivada, Cortar(rendimentos * PercentualPrevidenciaPrivada));
    return Cortar(CalcularTotalDeducoes() - previdenciaPrivada + limitada);
}

// The same tax as if nothing had come from abroad: the private-pension cap and the incentive cap
// follow the smaller income; a negative base is left to the table, which gives 0 for it.
double DeclaracaoCompleta::CalcularImpostoSemRendimentosExterior()
{
    double rendimentos = Cortar(CalcularTotalRendimentosTributaveis()
                                - (TotalCortado(&RendPF::CalcularTotalRendExterior, Titular)
                                   + TotalCortado(&RendPF::CalcularTotalRendExterior, Dependentes)));
    // The base is built here rather than by CalcularBaseCalculo, which would bring back the full
    // income and its larger cap.
    double base = Cortar(rendimentos - CalcularDeducoesSemRendimentosExterior(rendimentos));
    double imposto = CalcularImpostoTabela(base);
    // The incentives are capped again by this smaller tax; using the cap of the full tax would
    // take off too much and widen the limit of the credit.
    return Cortar(imposto - LimitarIncentivos(imposto));
}

// The limit is the tax that the income from abroad adds: 9000 with it and 7500 without it leave
// room for 1500.
double DeclaracaoCompleta::CalcularLimiteImpostoPagoExterior()
{
    double limite = Cortar(CalcularImpostoComRendimentosExterior() - CalcularImpostoSemRendimentosExterior());
    return limite < 0 ? 0 : limite;
}

double DeclaracaoCompleta::CalcularImpostoPagoExteriorDedutivel()
{
    double limite = Cortar(CalcularLimiteImpostoPagoExterior());
    // With that limit of 1500, 2000 paid abroad counts as 1500, while 900 counts in full.
    return m_impostoPagoExterior > limite ? limite : Cortar(m_impostoPagoExterior);
}

double DeclaracaoCompleta::CalcularTotalImpostoPago()
{
    // The supplementary tax enters as it was stored, and the outer cut takes care of its
    // fractions. The tax paid abroad enters only up to its limit, so this total also depends on
    // the incomes and deductions.
    return Cortar(TotalCortado(&RendPF::CalcularTotalCarneLeao, Titular)
                  + TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Titular)
                  + TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, Dependentes)
                  + CalcularImpostoPagoExteriorDedutivel() + m_impostoComplementar
                  + TotalCortado(&RendPF::CalcularTotalCarneLeao, Dependentes) + ObterImpRendaFonteLei());
}

double DeclaracaoCompleta::CalcularImpostoRetidoFonte()
{
    // Gives only the tax withheld under Lei nº 11.033. The tax withheld by legal entities isn't in
    // it; CalcularTotalImpostoPago adds that from the registry.
    return ObterImpRendaFonteLei();
}

double DeclaracaoCompleta::CalcularTotalIRFonteLei11033()
{
    // Joins the company shares, the amount of this declaration and the variable income, without
    // cutting the sum.
    return SomarImpostoRendaFonteParticipacoes() + ObterImpRendaFonteLei()
        + Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoRendaFonteLei(*m_id);
}

// ---- obligation to deliver

bool DeclaracaoCompleta::VerificarObrigatoriedade()
{
    // A rural loss still to be compensated, abroad (true) or in Brasil (false), obliges however
    // small it is.
    return ObrigadaPelosValores()
        || Cadastro<CadastroResultadoAR>().CalcularPrejuizoACompensar(*m_id, true) > 0
        || Cadastro<CadastroResultadoAR>().CalcularPrejuizoACompensar(*m_id, false) > 0
        || ObrigadaPelaReceitaRural();
}

// ---- checks

void DeclaracaoCompleta::ValidarValorImposto(double valor)
{
    // RelancarComPrefixo catches EErroZirk, so the error has to leave here as one; any other type
    // would go on without the prefix.
    RelancarNaFicha<EValorMonetarioInvalido>([&] { Validador::ValidarValorNaoNegativo(valor); });
}

void DeclaracaoCompleta::ValidarImpostoPagoExterior() const
{
    RelancarComPrefixo("Imposto Pago no Exterior: ", m_impostoPagoExterior);
}

void DeclaracaoCompleta::ValidarImpostoComplementar() const
{
    RelancarComPrefixo("Imposto Complementar: ", m_impostoComplementar);
}

void DeclaracaoCompleta::RelancarComPrefixo(const char *prefixo, double valor)
{
    // Both amounts go through the same test, whose message doesn't say which one failed; the
    // prefix adds that.
    try {
        ValidarValorImposto(valor);
    } catch (const EErroZirk &e) {
        throw EErroZirk(prefixo + std::string(e.what()));
    }
}

bool DeclaracaoCompleta::TemOrigemLei11033()
{
    DemonstrativosLei11033 demonstrativos(Cadastro<CadastroGanhosCapital>(),
                                          Cadastro<CadastroRendaVariavel>());
    // The question asked of RendImpostoPago is the opposite one, whether there is no origin, hence
    // the negation.
    return !RendImpostoPago::SemOrigemLei11033(*m_id, &demonstrativos);
}

void DeclaracaoCompleta::ValidarImpRendaFonteLei()
{
    // An amount of zero needs no origin, so the demonstratives are read only when there is
    // something to justify.
    if (m_impRendaFonteLei > 0 && !TemOrigemLei11033())
        throw EErroZirk("Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido");
}

void DeclaracaoCompleta::ValidarLivroCaixa()
{
    const IdDeclaracao &id = *m_id;
    // Holder and dependents are pooled: a cash book of 5000 against the holder's 3000 passes when
    // the dependents bring in another 4000. The totals are the registries' own, uncut.
    double livroCaixa = 0, rendimentos = 0;
    for (bool dependentes : {false, true}) {
        livroCaixa += Cadastro<CadastroRendimentosPFExterior>().CalcularTotalLivroCaixa(id, dependentes);
        rendimentos += Cadastro<CadastroRendPJ>().CalcularTotalRendimentos(id, dependentes)
            + Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(id, dependentes)
            + Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendExterior(id, dependentes);
    }
    // Strict, so a cash book equal to the incomes passes.
    if (livroCaixa > rendimentos)
        throw EErroZirk(
            "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do "
            "exterior");
}

// The base check, then the sheets of this model in their fixed order.
void DeclaracaoCompleta::VerificarPendencias(ListaPendencias &lista)
{
    // Called explicitly because the override replaces the base version; without it the
    // identification, rural and bank steps would not run.
    Declaracao::VerificarPendencias(lista);
    VerificarPartes(lista, EtapaVerificacao::Rendimentos);
    VerificarImpostoPago(lista);
    VerificarPartes(lista, EtapaVerificacao::Pagamentos);
    // The totals are checked last, after the sheets they are computed from have given their own
    // issues.
    TotaisDaEntrega::Verificar(*this, "Cálculo do Imposto", lista);
}

void DeclaracaoCompleta::VerificarImpostoPago(ListaPendencias &lista)
{
    // The order of these steps is the order in which their issues enter the list; it doesn't
    // follow the numbers in the labels.
    VerificarPasso(lista, FichaImpostoPago, "02. Imposto Pago no Exterior",
                   [&] { ValidarImpostoPagoExterior(); });
    VerificarPasso(lista, FichaImpostoPago, "01. Imposto Complementar",
                   [&] { ValidarImpostoComplementar(); });
    VerificarPasso(lista, FichaImpostoPago, "03.Imposto de renda na fonte (Lei nº 11.033, de 2004)",
                   [&] { ValidarImpRendaFonteLei(); });
    // This issue goes to the sheet of RendimentoPFExterior, not to Imposto Pago, and passes item 1
    // to the collector where the steps above leave the default 0.
    VerificarPasso(
        lista, RendimentoPFExterior::Ficha, "LivroCaixa", [&] { ValidarLivroCaixa(); }, 1);
}

} // namespace zirk
