/*
 * Checks the rules for a single payment and the totals that a registry derives from a
 * declaration's payments. The first group builds payments through one helper and compares the
 * issues, or the type and text of the exception, with what each payment code calls for. The second
 * group puts payments straight into an in-memory repository and queries the registry that shares
 * it. Two ideas run through the totals: a payment's net is never below zero, and the order chosen
 * for the screen can decide a tie.
 */
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListaMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/CadastroPagamentos.h"

#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

namespace zirk {
namespace {

using teste::ResumoPendencia;

// Also the CPF handed to each payment the helper builds, so using it as the beneficiary's number
// triggers the rule against paying oneself.
const std::string Declarante = "12345678909";
const std::string CpfValido = "11144477735";
// Differs from the valid CPF only in the last check digit, 6 instead of 5, so a test of length or
// of digits alone would let it through.
const std::string CpfInvalido = "11144477736";
const std::string CnpjValido = "11222333000181";
const std::string NitValido = "12345678919";

const std::string CodigoInvalido = "Código de pagamentos e doações em branco ou inválido";
// Codes 01, 03, 05, 07, 09 and 11 give this long text and 12 to 17 the short one. The adjacent
// literals join into one string, so the spaces at their ends are part of the compared text.
const std::string AvisoLongo
    = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação "
      "incorreta "
      "do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em malha.";
const std::string AvisoCurto = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido.";
const std::string MesmoDoDeclarante
    = "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante";
// Texts are compared character by character, including the double space in the middle.
const std::string SemIdentificacao = "Nome do beneficiário não preenchido  e CNPJ/CPF inválido.";
const std::string DedutivelMaior = "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago";

constexpr const char *CampoCodigo = "Código do Pagamento";
constexpr const char *CampoNome = "Nome do Beneficiário";
constexpr const char *CampoNI = "CPF/CNPJ do Beneficiário";
constexpr const char *CampoNIT = "NIT do empregado doméstico";
constexpr const char *CampoEmpregado = "Nome do empregado doméstico";
constexpr const char *CampoDependente = "Nome do Dependente / Alimentando";
constexpr const char *CampoValor = "Valor do Pagamento ou Doação";
constexpr const char *CampoDedutivel = "Valor da parcela não dedutível ou reemboldada";

// Sets the fields without running a check: bad numbers and negative amounts are stored as given
// and come up only when the payment is checked. The key 0 means that no dependant is linked.
std::unique_ptr<Pagamento> NovoPagamento(const std::string &codigo, const std::string &nome,
                                         const std::string &ni, double pago, double dedutivel = 0,
                                         int chave = 0)
{
    auto p = std::make_unique<Pagamento>(Declarante);
    p->SetCodigo(codigo);
    p->SetNome(nome);
    p->SetNIBeneficiario(ni);
    p->SetValorPago(pago);
    p->SetValorDedutivel(dedutivel);
    p->SetChaveDependente(chave);
    return p;
}

class PagamentoTest : public ::testing::Test
{
protected:
    // Supplies the table against which a payment code is looked up.
    teste::TabelasDeTeste tabelas;
};

TEST_F(PagamentoTest, RegrasDoPagamentoPorCodigo)
{
    // The beneficiary's number is set to the declarant's own CPF, which is an error for code 02.
    // That the filled-in domestic worker case expects no issue shows that the full check leaves
    // the beneficiary alone under code 18.
    auto empregado = [](const std::string &nit, const std::string &nome) {
        auto p = NovoPagamento("18", nome, Declarante, 100);
        p->SetNIT(nit);
        return p;
    };
    struct Caso
    {
        const char *nome;
        std::unique_ptr<Pagamento> pagamento;
        // The bool is false for the issues whose field check throws EAvisoZirk and true for the
        // others, the invalid code included. The order of the entries matters.
        std::vector<ResumoPendencia> esperado;
    };
    // A plain array, because the unique_ptr makes a case movable but not copyable and a vector
    // cannot be filled from a braced list of such items. Rows worth knowing: code 99 also carries
    // a bad CPF and a negative amount, yet only the code is reported. A name made of blanks passes
    // as filled in for the combined name and number rule, but the name rule still warns. When the
    // combined rule fails, its error takes the place of the name warning.
    Caso casos[] = {
        {"nada digitado: só o código",
         std::make_unique<Pagamento>(Declarante),
         {{true, CampoCodigo, CodigoInvalido}}},
        {"código fora da tabela encerra a checagem",
         NovoPagamento("99", "", CpfInvalido, -1, 5),
         {{true, CampoCodigo, CodigoInvalido}}},
        {"em ordem", NovoPagamento("07", "Clínica", CpfValido, 100), {}},
        {"CNPJ em ordem", NovoPagamento("12", "Fulano", CnpjValido, 100), {}},
        {"10 sem nome nem CPF", NovoPagamento("10", "", "", 100), {{true, CampoNome, SemIdentificacao}}},
        {"10 com nome de brancos",
         NovoPagamento("10", "   ", "", 100),
         {{false, CampoNome, "Nome do Beneficiário ausente"}}},
        {"07 sem nome com CPF válido",
         NovoPagamento("07", "", CpfValido, 100),
         {{false, CampoNome, "Nome do Beneficiário ausente"}}},
        {"07 sem nome com CPF inválido",
         NovoPagamento("07", "", CpfInvalido, 100),
         {{true, CampoNome, SemIdentificacao}, {false, CampoNI, AvisoLongo}}},
        {"07 com CPF inválido",
         NovoPagamento("07", "Clínica", CpfInvalido, 100),
         {{false, CampoNI, AvisoLongo}}},
        {"12 com CPF inválido",
         NovoPagamento("12", "Fulano", CpfInvalido, 100),
         {{false, CampoNI, AvisoCurto}}},
        {"08 sem checagem de CPF", NovoPagamento("08", "Clínica", CpfInvalido, 100), {}},
        {"CPF do declarante",
         NovoPagamento("02", "Escola", Declarante, 100),
         {{true, CampoNI, MesmoDoDeclarante}}},
        {"18 sem NIT nem nome",
         empregado("", ""),
         {{true, CampoNIT, "NIT do empregado doméstico em branco ou inválido"},
          {true, CampoEmpregado, "Nome do empregado doméstico ausente"}}},
        {"18 não olha o beneficiário", empregado(NitValido, "Maria"), {}},
        {"04 sem dependente",
         NovoPagamento("04", "Escola", "", 100),
         {{true, CampoDependente, "Nome do Dependente/Alimentando ausente"}}},
        {"05 com alimentando", NovoPagamento("05", "Escola", CpfValido, 100, 0, 2), {}},
        {"07 não pede dependente", NovoPagamento("07", "Clínica", CpfValido, 100, 0, 0), {}},
        {"16 reembolso maior",
         NovoPagamento("16", "Teatro", CnpjValido, 100, 150),
         {{true, CampoDedutivel, DedutivelMaior}}},
        {"15 reembolso maior é aceito", NovoPagamento("15", "Fundo", CnpjValido, 100, 150), {}},
        {"01 reembolso igual", NovoPagamento("01", "Escola", CpfValido, 100, 100), {}},
        {"valor zero",
         NovoPagamento("13", "Previdência", CnpjValido, 0),
         {{true, CampoValor, "Valor do pagamento/doação não informado"}}},
        {"valor negativo",
         NovoPagamento("13", "Previdência", CnpjValido, -5),
         {{true, CampoValor, "Valor negativo"}}},
        {"dedutível com três decimais",
         NovoPagamento("13", "Previdência", CnpjValido, 10, 1.005),
         {{true, CampoDedutivel, "Parte fracionária com mais de dois dígitos"}}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::PendenciasDe(*caso.pagamento, 3, tabelas.Cadastro()), caso.esperado) << caso.nome;
}

TEST_F(PagamentoTest, ChecagemDoCPFCNPJDoBeneficiarioPorCodigo)
{
    // Per code: what a bad CPF gives.
    const std::map<std::string, std::string> porCodigo = {
        {"01", AvisoLongo}, {"02", teste::Aceito}, {"03", AvisoLongo}, {"04", teste::Aceito},
        {"05", AvisoLongo}, {"06", teste::Aceito}, {"07", AvisoLongo}, {"08", teste::Aceito},
        {"09", AvisoLongo}, {"10", teste::Aceito}, {"11", AvisoLongo}, {"12", AvisoCurto},
        {"13", AvisoCurto}, {"14", AvisoCurto},    {"15", AvisoCurto}, {"16", AvisoCurto},
        {"17", AvisoCurto}, {"18", teste::Aceito},
    };
    // Four inputs per code. A bad CPF and a blank one must give the same result, and a valid CNPJ
    // passes everywhere.
    for (const auto &[codigo, esperado] : porCodigo) {
        auto p = NovoPagamento(codigo, "X", "", 1);
        EXPECT_EQ(teste::MensagemDaFalha<EAvisoZirk>([&] { p->ValidarNIBeneficiario(CpfInvalido); }),
                  esperado)
            << codigo;
        EXPECT_EQ(teste::MensagemDaFalha<EAvisoZirk>([&] { p->ValidarNIBeneficiario(""); }), esperado)
            << "em branco, " << codigo;
        EXPECT_EQ(teste::MensagemDaFalha<EAvisoZirk>([&] { p->ValidarNIBeneficiario(CnpjValido); }),
                  teste::Aceito);
        // The declarant's own CPF fails for each of the 18 codes, even those that accept a
        // malformed number, such as 02 or 18. It is also an error and not a warning, so this
        // comparison must not depend on the code.
        EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { p->ValidarNIBeneficiario(Declarante); }),
                  MesmoDoDeclarante)
            << codigo;
    }
    // Without a code, or with one that is not a number, only the declarant test is left; an empty
    // text is no CPF even when the declarant's CPF is empty too.
    for (const char *codigo : {"", "x"}) {
        auto p = NovoPagamento(codigo, "X", "", 1);
        EXPECT_NO_THROW(p->ValidarNIBeneficiario(CpfInvalido)) << codigo;
        EXPECT_THROW(p->ValidarNIBeneficiario(Declarante), EErroZirk) << codigo;
    }
    // Code 02 does not look at the number's validity, so the comparison with the declarant is the
    // only thing left that could throw here.
    Pagamento semDeclarante("");
    semDeclarante.SetCodigo("02");
    EXPECT_NO_THROW(semDeclarante.ValidarNIBeneficiario(""));
}

TEST_F(PagamentoTest, ChecagensDeCampo)
{
    Pagamento p(Declarante);
    try {
        // 19 is the first number past the last code used here. Catching by reference to the base
        // keeps the real type of the exception, so typeid can tell a plain Ezirk from its error
        // and warning kinds.
        p.ValidarCodigo("19", tabelas.Cadastro());
        FAIL();
    } catch (const Ezirk &e) {
        EXPECT_EQ(typeid(e), typeid(Ezirk)) << "neither error nor warning";
        EXPECT_EQ(e.Mensagem(), CodigoInvalido);
    }
    // The code is passed in for checking but not stored: the payment still has none on the next
    // line, which is why the NIT is let through there.
    EXPECT_NO_THROW(p.ValidarCodigo("18", tabelas.Cadastro()));
    EXPECT_NO_THROW(p.ValidarNIT("123")) << "no code yet: the NIT is not looked at";
    p.SetCodigo("18");
    // The same digits as the valid NIT with only the last one changed, 0 instead of 9. It fails
    // now that code 18 has been stored.
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { p.ValidarNIT("12345678910"); }),
              "NIT do empregado doméstico em branco ou inválido");
    EXPECT_NO_THROW(p.ValidarNIT(NitValido));
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { p.ValidarNomeEmpregadoDomestico(" "); }),
              "Nome do empregado doméstico ausente");
    EXPECT_EQ(teste::MensagemDaFalha<EAvisoZirk>([&] { p.ValidarNome(""); }), "Nome do Beneficiário ausente");
    // The limit is read from the stored amount, so it has to be set before the reimbursed part is
    // checked. Exactly 100 passes and one cent more fails.
    p.SetValorPago(100);
    EXPECT_NO_THROW(p.ValidarValorDedutivel(100));
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { p.ValidarValorDedutivel(100.01); }), DedutivelMaior);
}

TEST_F(PagamentoTest, IdentificacaoDoBeneficiarioEMascaras)
{
    Pagamento p(Declarante);
    p.SetCodigo("09");
    // The setters keep only the digits, whatever the separator: the underscore in the NIT is
    // dropped like the dots. What the getters return is therefore comparable with the bare
    // constants.
    p.SetNIBeneficiario("11.222.333/0001-81");
    p.SetNIT("123.45678.91_9");
    EXPECT_EQ(p.GetNIBeneficiario(), CnpjValido);
    EXPECT_EQ(p.GetNIT(), NitValido);
    // Either a name or an acceptable number is enough. The name is still missing here and the CNPJ
    // carries the check.
    EXPECT_NO_THROW(p.VerificarIdentificacaoBeneficiario());
    p.SetNIBeneficiario(Declarante); // an error of the declarant test counts as well
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { p.VerificarIdentificacaoBeneficiario(); }),
              SemIdentificacao);
    // The number is still the declarant's, but a name alone now satisfies this rule. Rejecting
    // that number is left to the check of the number itself.
    p.SetNome("Hospital");
    EXPECT_NO_THROW(p.VerificarIdentificacaoBeneficiario());
}

TEST_F(PagamentoTest, BuscaPorCodigoLevantaAExcecaoBase)
{
    auto lista = std::make_shared<ListaPossuidora<Pagamento>>();
    // The list owns the payment. The raw pointer serves only to prove that the search returns the
    // stored object and not a copy.
    Pagamento *sete = lista->Adicionar(NovoPagamento("07", "", "", 1));
    ColecaoPagamentos pagamentos(Visao(lista));
    EXPECT_EQ(pagamentos.BuscarPorCodigo("07"), sete);
    // Handlers are tried in order, so the one for Ezirk comes first: a missing code has to raise
    // the general exception, not one of the kinds that stand for a broken rule of the sheet.
    try {
        pagamentos.BuscarPorCodigo("99");
        FAIL();
    } catch (const Ezirk &) {
        FAIL() << "not a rule of the sheet";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Mensagem(), "Pagamento com código 99 não encontrado.");
    }
}

// The registry over an in-memory repository.
class CadastroPagamentosTest : public PagamentoTest
{
protected:
    using Repositorio = teste::RepositorioListaMemoria<FamiliaPagamentos>;

    // Adds directly to the repository and returns a pointer to the stored payment, so a test can
    // look at it again after the registry has worked on it. The name is fixed, as these tests turn
    // on code, number, amounts and key.
    Pagamento *Incluir(const std::string &codigo, const std::string &ni, double pago, double dedutivel = 0,
                       int chave = 0)
    {
        return repositorio->Adicionar(id, NovoPagamento(codigo, "X", ni, pago, dedutivel, chave));
    }

    IdDeclaracao id {"12345678909"};
    // Must stay declared before the registry: members are initialised in declaration order, and
    // the registry is built from this pointer. Both then share one repository, so whatever a test
    // adds is visible to the registry.
    std::shared_ptr<Repositorio> repositorio = std::make_shared<Repositorio>();
    CadastroPagamentos pagamentos {repositorio};
};

using TotalDoCadastro = double (CadastroPagamentos::*)(const IdDeclaracao &);

TEST_F(CadastroPagamentosTest, TotaisPorCodigo)
{
    // Code n pays 10n with n reimbursed: each code counts 9n.
    for (int n = 1; n <= 18; ++n)
        Incluir((n < 10 ? "0" : "") + std::to_string(n), "", 10 * n, n);
    // 10 times the sum of 1 to 18, that is 10 x 171.
    EXPECT_EQ(pagamentos.CalcularTotalValorPago(id), 1710) << "nothing subtracted";
    // 70 paid less 7 reimbursed.
    EXPECT_EQ(pagamentos.CalcularTotalPorCodigo(id, "07"), 63);
    EXPECT_EQ(pagamentos.CalcularTotalPorCodigo(id, "7"), 0) << "the code is compared as text";
    // As code n counts 9n, a total divided by 9 gives the sum of the codes in it: 405 / 9 = 45 = 7
    // + 8 + 9 + 10 + 11 for the medical expenses. A code added to or dropped from a group
    // therefore shifts its figure. Totals and deductions agree here because each net is positive.
    const std::vector<std::pair<TotalDoCadastro, double>> totais = {
        {&CadastroPagamentos::CalcularTotalInstrucaoTitular, 27},
        {&CadastroPagamentos::CalcularTotalDespesasMedicas, 405},
        {&CadastroPagamentos::CalcularTotalPensaoAlimenticia, 108},
        {&CadastroPagamentos::CalcularTotalPrevidenciaPrivada, 117},
        {&CadastroPagamentos::CalcularTotalFAPI, 126},
        {&CadastroPagamentos::CalcularTotalEstatutoCrianca, 135},
        {&CadastroPagamentos::CalcularTotalIncentivoCultura, 144},
        {&CadastroPagamentos::CalcularTotalIncentivoAudiovisual, 153},
        {&CadastroPagamentos::CalcularTotalPrevidenciaEmpregadoDomestico, 162},
        {&CadastroPagamentos::CalcularDeducaoInstrucaoTitular, 27},
        {&CadastroPagamentos::CalcularDeducaoDespesasMedicas, 405},
        {&CadastroPagamentos::CalcularDeducaoPensaoAlimenticia, 108},
        {&CadastroPagamentos::CalcularDeducaoPrevidenciaPrivada, 117},
        {&CadastroPagamentos::CalcularDeducaoFAPI, 126},
        {&CadastroPagamentos::CalcularDeducaoEstatutoCrianca, 135},
        {&CadastroPagamentos::CalcularDeducaoIncentivoCultura, 144},
        {&CadastroPagamentos::CalcularDeducaoIncentivoAudiovisual, 153},
    };
    // The inner parentheses are needed, since a call binds tighter than the member pointer
    // operator. The row index tells which function failed.
    for (size_t i = 0; i < totais.size(); ++i)
        EXPECT_EQ((pagamentos.*totais[i].first)(id), totais[i].second) << "linha " << i;
}

TEST_F(CadastroPagamentosTest, DeducoesNuncaAbaixoDeZero)
{
    // Every code reimbursed by more than was paid: each payment counts nothing, never less.
    for (int n = 1; n <= 17; ++n)
        Incluir((n < 10 ? "0" : "") + std::to_string(n), "", 100, 150);
    EXPECT_EQ(pagamentos.CalcularTotalInstrucaoTitular(id), 0);
    // The gross total ignores reimbursements, so 17 payments of 100 remain 1700 while the net
    // figures drop to 0.
    EXPECT_EQ(pagamentos.CalcularTotalValorPago(id), 1700);
    const TotalDoCadastro deducoes[] = {
        &CadastroPagamentos::CalcularDeducaoInstrucaoTitular,
        &CadastroPagamentos::CalcularDeducaoDespesasMedicas,
        &CadastroPagamentos::CalcularDeducaoPensaoAlimenticia,
        &CadastroPagamentos::CalcularDeducaoPrevidenciaPrivada,
        &CadastroPagamentos::CalcularDeducaoFAPI,
        &CadastroPagamentos::CalcularDeducaoEstatutoCrianca,
        &CadastroPagamentos::CalcularDeducaoIncentivoCultura,
        &CadastroPagamentos::CalcularDeducaoIncentivoAudiovisual,
    };
    for (TotalDoCadastro deducao : deducoes)
        EXPECT_EQ((pagamentos.*deducao)(id), 0);
    EXPECT_EQ(pagamentos.CalcularTotalDespesasMedicas(id), 0);
}

// One payment reimbursed above its amount takes nothing off another of the same sum: the medical
// expenses of a clinic (09) and of a hospital (10) add only what each one's net is.
TEST_F(CadastroPagamentosTest, ReembolsoAcimaDoPagoNaoReduzOutroPagamento)
{
    Incluir("10", "", 1000);
    Incluir("09", "", 100, 500);
    Incluir("09", "", 300, 100);
    // The first 09 payment counts 0 and not -400, the second 300 - 100 = 200. With the 1000 of
    // code 10 that makes 1200; flooring only the final sum would give 1000 - 400 + 200 = 800.
    EXPECT_EQ(pagamentos.CalcularTotalPorCodigo(id, "09"), 200);
    EXPECT_EQ(pagamentos.CalcularTotalDespesasMedicas(id), 1200);
    EXPECT_EQ(pagamentos.CalcularDeducaoDespesasMedicas(id), 1200);
}

TEST_F(CadastroPagamentosTest, InstrucaoPorDependenteEAlimentando)
{
    // Key 3 is used for a dependant (03, 04) and for an "alimentando" (05), so the code decides
    // which of the two it refers to. For the dependant, 90 + 50 = 140; the 70 of code 05 and the
    // 500 of code 07 stay out although they carry the same key.
    Incluir("03", "", 100, 10, 3);
    Incluir("04", "", 50, 0, 3);
    Incluir("05", "", 70, 0, 3);
    Incluir("03", "", 1000, 0, 4);
    Incluir("07", "", 500, 0, 3);
    Incluir("06", "", 10, 30, 5);
    EXPECT_EQ(pagamentos.CalcularInstrucaoDependente(id, 3), 140);
    EXPECT_EQ(pagamentos.CalcularInstrucaoDependente(id, 4), 1000);
    EXPECT_EQ(pagamentos.CalcularInstrucaoDependente(id, 9), 0);
    EXPECT_EQ(pagamentos.CalcularInstrucaoAlimentando(id, 3), 70);
    EXPECT_EQ(pagamentos.CalcularInstrucaoAlimentando(id, 5), 0) << "a payment's net is never below zero";
}

TEST_F(CadastroPagamentosTest, DesvincularSoOCodigoEAChaveESalva)
{
    Pagamento *a = Incluir("03", "", 1, 0, 3);
    Pagamento *b = Incluir("04", "", 1, 0, 3);
    Pagamento *c = Incluir("05", "", 1, 0, 3);
    Pagamento *d = Incluir("03", "", 1, 0, 4);
    // Code and key must both match. Only the first payment does, and its key goes back to 0, the
    // value for no link; the others differ in one of the two.
    pagamentos.DesvincularBeneficiario(id, 3, "03");
    EXPECT_EQ(repositorio->salvamentos, 1);
    EXPECT_EQ(a->GetChaveDependente(), 0);
    EXPECT_EQ(b->GetChaveDependente(), 3);
    EXPECT_EQ(c->GetChaveDependente(), 3);
    EXPECT_EQ(d->GetChaveDependente(), 4);
    pagamentos.DesvincularBeneficiario(id, 8, "03");
    EXPECT_EQ(repositorio->salvamentos, 2) << "saved also when nothing matched";
}

TEST_F(CadastroPagamentosTest, BeneficiariosPrincipais)
{
    struct Linha
    {
        const char *codigo, *ni;
        double pago, dedutivel = 0;
    };
    struct Caso
    {
        const char *nome;
        std::vector<Linha> linhas;
        std::string principal, segundo, pensao;
    };
    // Medical payments are summed per beneficiary and ranked by gross amount: A reaches 100 + 50 =
    // 150 and beats B with 120. For code 12 the largest single payment wins instead, so B with 150
    // beats A with two of 100. Ties go to whoever comes first in the list. A single blank is the
    // result for a declaration without payments, and for the pension when no code 12 payment is
    // above zero.
    const Caso casos[] = {
        {"sem pagamentos", {}, " ", " ", " "},
        {"soma por beneficiário; 08 não conta",
         {{"07", "A", 100}, {"09", "B", 120}, {"07", "A", 50}, {"08", "C", 1000}},
         "A",
         "B",
         " "},
        {"empate fica com o primeiro", {{"11", "B", 100}, {"07", "A", 100}}, "B", "A", " "},
        {"valor dedutível não é descontado", {{"07", "A", 100, 100}, {"09", "B", 60}}, "A", "B", " "},
        {"só 08 e 10", {{"08", "A", 100}, {"10", "B", 100}}, "", "", " "},
        {"totais zero ou negativos", {{"07", "A", 0}, {"07", "B", -10}}, "", "", " "},
        {"um só beneficiário", {{"07", "A", 10}, {"07", "B", -10}}, "A", "", " "},
        {"pensão: empate fica com o primeiro", {{"12", "A", 300}, {"12", "B", 300}}, "", "", "A"},
        {"pensão: maior pagamento, não maior soma",
         {{"12", "A", 100}, {"12", "A", 100}, {"12", "B", 150}},
         "",
         "",
         "B"},
        {"pensão zero", {{"12", "A", 0}, {"13", "B", 500}}, "", "", " "},
    };
    for (const Caso &caso : casos) {
        // The case name serves as the id, giving each case a declaration of its own. The
        // repository is shared by the whole loop, and under one id the payments of earlier cases
        // would add up.
        IdDeclaracao outra(caso.nome);
        for (const Linha &l : caso.linhas)
            repositorio->Adicionar(outra, NovoPagamento(l.codigo, "X", l.ni, l.pago, l.dedutivel));
        // The flag chooses the rank: false asks for the largest beneficiary, true for the second.
        EXPECT_EQ(pagamentos.ObterBeneficiarioDespesasMedicas(outra, false), caso.principal) << caso.nome;
        EXPECT_EQ(pagamentos.ObterBeneficiarioDespesasMedicas(outra, true), caso.segundo) << caso.nome;
        EXPECT_EQ(pagamentos.ObterBeneficiarioPensaoAlimenticia(outra), caso.pensao) << caso.nome;
    }
}

TEST_F(CadastroPagamentosTest, EmpateSegueAOrdemNaTela)
{
    Incluir("11", "B", 100);
    Incluir("07", "A", 100);
    // Both have 100, and B was entered first. Sorting by code puts 07 before 11, so A now wins the
    // tie. The chosen order persists after this call, and the query must neither ignore nor reset
    // it.
    pagamentos.Recuperar(id, OrdemCodigo);
    EXPECT_EQ(pagamentos.ObterBeneficiarioDespesasMedicas(id, false), "A");
    EXPECT_EQ(pagamentos.Recuperar(id, OrdemAtual)->Primeiro()->GetCodigo(), "07")
        << "the order on screen stays";
}

TEST_F(CadastroPagamentosTest, ChecagemNumeraPelaOrdemDeEntrada)
{
    // Entered first and faulty because of its zero amount; the second payment is in order. After
    // sorting by code the faulty one stands second on screen, yet the issue must carry item 1, its
    // place of entry counted from 1.
    Incluir("13", CnpjValido, 0);
    Incluir("01", CpfValido, 5);
    pagamentos.Recuperar(id, OrdemCodigo);
    ListaPendencias lista;
    pagamentos.Validar(id, lista, tabelas.Cadastro());
    // Stops the test on a wrong size, so the entry below is not read from an empty list.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Item, 1);
    EXPECT_EQ(lista[0].Campo, CampoValor);
}

} // namespace
} // namespace zirk
