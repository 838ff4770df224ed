/*
 * Checks what the base declaration does for each model: the annual table, base, balance and
 * quotas, the totals read from the registries, and the pending check with its steps and failures.
 * DeclaracaoDeTeste replaces four computations with plain fields, so a test sets the inputs of the
 * base class's arithmetic directly. DeclaracaoMontada starts from a declaration with nothing
 * pending, and each test of the check spoils one or more parts of it. Issues are compared as Vista
 * values, in the order the check gives them. The last test covers the registry of declarations,
 * which passes calls on to its repository.
 */
#include "common/FalhaEsperada.h"
#include "common/model/CadastrosEmMemoria.h"
#include "common/model/ContribuinteEmOrdem.h"
#include "common/model/RepositorioDeclaracaoFalso.h"
#include "common/model/TabelasDeTeste.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A model whose computations are the values the test sets: the base class's own operations are
// what is tested.
class DeclaracaoDeTeste : public Declaracao
{
public:
    using Declaracao::Declaracao;

    // These four are the figures the base, balance and quota computations start from. Returning
    // fields keeps income, deductions and table out of those tests.
    double CalcularTotalRendimentosTributaveis() override { return rendimentosTributaveis; }
    double CalcularTotalDeducoes() override { return deducoes; }
    double CalcularImpostoDevido() override { return impostoDevido; }
    double CalcularTotalImpostoPago() override { return impostoPago; }

    double rendimentosTributaveis = 0;
    double deducoes = 0;
    double impostoDevido = 0;
    double impostoPago = 0;
};

// A pending issue as (error?, sheet, field, message), for comparing in one expectation.
struct Vista
{
    // The order of the members is the order of the braces in the expected values below. A severity
    // placed elsewhere would no longer match them.
    bool erro;
    std::string ficha, campo, mensagem;
    // Compares the four members, severity included, so an error told as a warning does not match.
    bool operator==(const Vista &) const = default;
};

// Lets a failed expectation print the issue in readable form. It stands in the same namespace as
// Vista so that the test library finds it by argument lookup.
std::ostream &operator<<(std::ostream &os, const Vista &v)
{
    return os << (v.erro ? "erro" : "aviso") << " " << v.ficha << " [" << v.campo << "] " << v.mensagem;
}

const std::string Identificacao = "Identificação do Contribuinte";

// A declaration in order, over registries in memory: the answers given, the taxpayer complete, every
// list empty.
struct DeclaracaoMontada
{
    // Puts an answer in each question first. 0 means no; the value 255 of a new declaration means
    // unanswered and would be an issue.
    DeclaracaoMontada()
    {
        cadastros.Montar(declaracao);
        id.SetCPF("11144477735");
        id.SetNome("JOSE DA SILVA");
        id.SetRetificadora(0);
        declaracao.SetDeclaracaoConjunta(0);
        declaracao.SetMudancaEndereco(0);
        // The record is replaced in place, inside the repository already tied to the declaration.
        cadastros.repositorioContribuinte->registro = std::move(*teste::ContribuinteEmOrdem());
    }

    std::vector<Vista> Pendencias()
    {
        ListaPendencias lista;
        declaracao.VerificarPendencias(lista);
        std::vector<Vista> vistas;
        for (const auto &p : lista)
            vistas.push_back({p.Erro, p.Ficha, p.Campo, p.Mensagem});
        return vistas;
    }

    // With nothing paid, the balance equals the tax due, so a negative argument makes a refund
    // without any payment.
    void Saldo(double saldo)
    {
        declaracao.impostoDevido = saldo;
        declaracao.impostoPago = 0;
    }

    // cadastros must be declared first: id refers into it and declaracao is built from the address
    // of its key.
    teste::CadastrosEmMemoria cadastros;
    IdDeclaracao &id = cadastros.id;
    DeclaracaoDeTeste declaracao {&cadastros.id};
};

class DeclaracaoTest : public ::testing::Test, protected DeclaracaoMontada
{
protected:
    teste::TabelasDeTeste tabelas;
};

TEST_F(DeclaracaoTest, ValoresIniciais)
{
    // A declaration made here, not the fixture's, because the fixture has already answered the
    // questions. It shares the fixture's key, which is why the CPF at the end is there without
    // being set on it.
    DeclaracaoDeTeste nova(&id);
    EXPECT_EQ(nova.GetDeclaracaoConjunta(), 255);
    EXPECT_EQ(nova.GetMudancaEndereco(), 255);
    EXPECT_EQ(nova.GetNumeroQuotas(), 1);
    EXPECT_EQ(nova.GetNumeroReciboDeclaracaoAnterior(), "");
    EXPECT_EQ(nova.GetNumeroReciboUltimaDeclaracao(), "");
    EXPECT_FALSE(nova.GetInformacoesBancarias().GetDebitoAutomatico());
    EXPECT_EQ(&nova.GetIdDeclaracao(), &id);
    auto banco = std::make_unique<InformacoesBancarias>();
    banco->SetCodigoBanco("001");
    nova.SetInformacoesBancarias(std::move(banco));
    EXPECT_EQ(nova.GetInformacoesBancarias().GetCodigoBanco(), "001");

    // Set through the declaration and read from the key: the value is kept in one place, and other
    // holders of the key see the change.
    nova.SetRetificadora(1);
    nova.SetGerada(true);
    EXPECT_EQ(id.GetRetificadora(), 1) << "the answer is the key's";
    EXPECT_TRUE(id.GetGerada());
    EXPECT_EQ(nova.GetCPF(), "11144477735");
}

TEST_F(DeclaracaoTest, OperacoesAbstratasLevantam)
{
    // DeclaracaoDeTeste overrides none of these, so the call ends in the base class, which raises
    // an error instead of returning a figure that might pass for a result.
    Declaracao &base = declaracao;
    EXPECT_THROW(base.VerificarObrigatoriedade(), EAbstractError);
    EXPECT_THROW(base.CalcularRendimentosMenosDeducoes(), EAbstractError);
    EXPECT_THROW(base.ObterRendimentosMenosDeducoes(), EAbstractError);
    EXPECT_THROW(base.CalcularTotalRendimentosIsentos(), EAbstractError);
    EXPECT_THROW(base.CalcularTotalIRFonteLei11033(), EAbstractError);
}

TEST_F(DeclaracaoTest, TabelaAnual)
{
    // Up to 14992.32 there is no tax; above it 15 % less 2248.87, and from 29958.89 on 27.5 % less
    // 5993.73. For 14992.47 the line gives 0.0005, cut to 0. For 40000 it is 11000 - 5993.73 =
    // 5006.27. A negative base gives 0, not a negative tax.
    const std::pair<double, double> casos[] = {
        {0, 0},
        {-100, 0},
        {14992.32, 0},
        {14992.47, 0}, // the 15 % line cuts to 0.00
        {15000, 1.13},
        {20000, 751.13},
        {29958.88, 2244.96},
        {29958.89, 2244.96}, // both lines meet
        {40000, 5006.27},
        {100000, 21506.27},
    };
    for (auto [base, imposto] : casos)
        EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoTabela(base), imposto) << base;
}

TEST_F(DeclaracaoTest, BaseDeCalculoCortadaENuncaNegativa)
{
    // 50000 - 10000.555 = 39999.445, cut to 39999.44; rounding up would give 39999.45. Deductions
    // above the income stop the base at 0.
    declaracao.rendimentosTributaveis = 50000;
    declaracao.deducoes = 10000.555;
    EXPECT_DOUBLE_EQ(declaracao.CalcularBaseCalculo(), 39999.44);
    declaracao.deducoes = 60000;
    EXPECT_DOUBLE_EQ(declaracao.CalcularBaseCalculo(), 0);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoTabela(declaracao.CalcularBaseCalculo()), 0);
}

TEST_F(DeclaracaoTest, SaldoAPagarOuARestituir)
{
    // 1000.999 - 0.5 = 1000.499, cut to 1000.49. The cut falls on the difference, since the inputs
    // carry more than two decimals.
    declaracao.impostoDevido = 1000.999;
    declaracao.impostoPago = 0.5;
    EXPECT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), 1000.49);
    EXPECT_TRUE(declaracao.TemImpostoAPagar());
    EXPECT_FALSE(declaracao.TemImpostoARestituir());

    // 1000.999 - 1200.005 = -199.006. Cutting toward zero gives -199.00, where rounding down would
    // give -199.01, a cent more to refund.
    declaracao.impostoPago = 1200.005;
    EXPECT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), -199.0) << "cut toward zero";
    EXPECT_FALSE(declaracao.TemImpostoAPagar());
    EXPECT_TRUE(declaracao.TemImpostoARestituir());

    declaracao.impostoPago = 1000.999;
    EXPECT_FALSE(declaracao.TemImpostoAPagar());
    EXPECT_FALSE(declaracao.TemImpostoARestituir()) << "a zero balance is neither";
}

TEST_F(DeclaracaoTest, Quotas)
{
    // maximo is the result of CalcularMaximoQuotas and depois the stored number after that call;
    // usadas is the number after CalcularValorQuota. They are kept apart because both calls can
    // change the stored choice.
    struct Caso
    {
        double saldo;
        int escolhidas, maximo, depois;
        double valor;
        int usadas; // the number the value is for, the one every print and file gives
    };
    // The most quotas allowed is the balance over 50, whole part, at most 8 and at least 1 while
    // something is due: 399.99 gives 7 and 99.99 gives 1. The value is cut, so three quotas of
    // 333.33 make 999.99 out of 1000.
    const Caso casos[] = {
        {0, 3, 0, 0, 0, 0},
        {-10, 3, 0, 0, 0, 0},
        {49.99, 1, 1, 1, 49.99, 1},
        {99.99, 1, 1, 1, 99.99, 1},
        {100, 2, 2, 2, 50, 2},
        {399.99, 7, 7, 7, 57.14, 7},
        {400, 8, 8, 8, 50, 8},
        {1000, 8, 8, 8, 125, 8},
        {100, 0, 2, 1, 100, 1}, // none chosen becomes one
        {1000, 3, 8, 3, 333.33, 3}, // the sum is one cent short
        // Chosen while the balance was higher: the value is the balance over the most it allows now.
        {100, 3, 2, 3, 50, 2},
        {300, 8, 6, 8, 50, 6},
        {49.99, 8, 1, 8, 49.99, 1},
    };
    for (const Caso &c : casos) {
        Saldo(c.saldo);
        declaracao.SetNumeroQuotas(c.escolhidas);
        // The order of these calls is part of the test. This one turns a choice of 0 into 1 and
        // clears the choice when nothing is due, but leaves a choice that is too high, such as 3
        // for a balance of 100.
        EXPECT_EQ(declaracao.CalcularMaximoQuotas(), c.maximo) << c.saldo << " in " << c.escolhidas;
        EXPECT_EQ(declaracao.GetNumeroQuotas(), c.depois) << c.saldo << " in " << c.escolhidas;
        // Computing the value also lowers a choice above the maximum: for 100 in 3 the value is 50
        // and the stored number becomes 2. The two lines after it read that new number.
        EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), c.valor) << c.saldo << " in " << c.escolhidas;
        EXPECT_EQ(declaracao.GetNumeroQuotas(), c.usadas) << c.saldo << " in " << c.escolhidas;
        EXPECT_EQ(declaracao.CalcularNumeroQuotas(), c.usadas) << c.saldo << " in " << c.escolhidas;
    }
}

TEST_F(DeclaracaoTest, ValorDaQuotaSemCalcularOMaximo)
{
    // Without the call for the maximum, the value has to deal with an unusable choice by itself. A
    // refund clears the number.
    Saldo(-10);
    declaracao.SetNumeroQuotas(4);
    EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), 0);
    EXPECT_EQ(declaracao.GetNumeroQuotas(), 0) << "a refund has no quotas";

    // Here the two calls differ: CalcularMaximoQuotas sets the number to 0 on a zero balance,
    // while the value alone leaves the 4 as chosen.
    Saldo(0);
    declaracao.SetNumeroQuotas(4);
    EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), 0);
    EXPECT_EQ(declaracao.GetNumeroQuotas(), 4) << "a zero balance leaves the choice alone";

    Saldo(100);
    declaracao.SetNumeroQuotas(-2);
    EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), 100) << "no quotas counts as one";
}

TEST_F(DeclaracaoTest, ResultadoTributavelDaAtividadeRural)
{
    // Brasil: revenue less expenses, or a loss of earlier years; Exterior: dollars at 2.1372.
    auto brasil = [&](double receita, double despesa, double prejuizo) {
        auto meses
            = declaracao.Cadastro<CadastroReceitasDespesasAR>().Recuperar(declaracao.GetIdDeclaracao());
        // Revenue in December and expense in January, so the result has to be taken over the whole
        // year and not month by month.
        meses->BuscarPorMes(12)->SetReceitaBrutaMensal(receita);
        meses->BuscarPorMes(1)->SetDespesaCusteioInvestimento(despesa);
        declaracao.Cadastro<CadastroResultadoAR>()
            .Recuperar(declaracao.GetIdDeclaracao(), false)
            ->SetPrejuizoExercicioAnterior(prejuizo);
    };
    // Adicionar returns the stored item, so one entry abroad can be changed for each case below
    // instead of adding more.
    auto *pais = cadastros.repositorioReceitasExteriorAR->Adicionar(
        id, std::make_unique<ReceitaDespesaExteriorAR>());
    auto exterior = [&](double dolares, double prejuizo) {
        pais->SetResultadoDolar(dolares);
        declaracao.Cadastro<CadastroResultadoAR>()
            .Recuperar(declaracao.GetIdDeclaracao(), true)
            ->SetPrejuizoExercicioAnterior(prejuizo);
    };

    // The taxable result is 5000 - 4000 = 1000. A loss on one side is not set against a gain on
    // the other; 500 would mean it was.
    brasil(5000, 4000, 0);
    exterior(0, 500);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelAR(), 1000) << "the loss abroad does not count";
    // Now the loss is in Brasil and the gain abroad: 500 x 2.1372 = 1068.60, again without taking
    // off the loss.
    brasil(0, 0, 500);
    exterior(500, 0);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelAR(), 1068.6);
    // With a loss on both sides the two are added, -500 - 300 = -800. The positive version turns
    // that into 0.
    exterior(0, 300);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelAR(), -800);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelARPositivo(), 0);
    // With a gain on both sides they are added: 1000 + 1068.60 = 2068.60.
    brasil(5000, 4000, 0);
    exterior(500, 0);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelAR(), 2068.6);
    EXPECT_DOUBLE_EQ(declaracao.CalcularResultadoTributavelARPositivo(), 2068.6);
}

TEST_F(DeclaracaoTest, TotaisDosCadastros)
{
    for (double valor : {100.25, 200.5}) {
        auto bem = std::make_unique<Bem>();
        bem->SetValorAnoAnterior(valor);
        // The current year is twice the previous one, so totals taken from the wrong year would
        // not match: 300.75 against 601.50.
        bem->SetValorAnoAtual(2 * valor);
        cadastros.repositorioBens->Adicionar(id, std::move(bem));
    }
    EXPECT_DOUBLE_EQ(
        declaracao.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(declaracao.GetIdDeclaracao()), 300.75);
    EXPECT_DOUBLE_EQ(declaracao.Cadastro<CadastroBens>().CalcularTotalAnoAtual(declaracao.GetIdDeclaracao()),
                     601.5);

    // The second and third rows have the same source, once for the taxpayer and once for a
    // dependent. The 0.005 in the first is there for the cut to cents.
    for (auto [fonte, rendimento, dependente] :
         {std::tuple {"11222333000181", 1000.005, false}, std::tuple {"11444777000161", 3000.0, false},
          std::tuple {"11444777000161", 500.0, true}}) {
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF(fonte);
        rend->SetRendimentos(rendimento);
        rend->SetImpostoRetidoFonte(rendimento / 10);
        cadastros.repositorioRendPJ->Adicionar(id, dependente, std::move(rend));
    }
    // 1000.005 + 3000 = 4000.005, cut to 4000. The dependents' 500 is a total of its own, chosen
    // by the second argument.
    EXPECT_DOUBLE_EQ(declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, false), 4000)
        << "cut to cents";
    EXPECT_DOUBLE_EQ(declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, false), 400);
    EXPECT_DOUBLE_EQ(declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, true), 500);
    // Three entries but two different sources: the repeated one ranks once, as the largest, and
    // the third place comes back as an empty string.
    EXPECT_EQ(declaracao.Cadastro<CadastroRendPJ>().ObterMaiorFonte(declaracao.GetIdDeclaracao()),
              "11444777000161");
    EXPECT_EQ(declaracao.Cadastro<CadastroRendPJ>().ObterSegundaMaiorFonte(declaracao.GetIdDeclaracao()),
              "11222333000181");
    EXPECT_EQ(declaracao.Cadastro<CadastroRendPJ>().ObterTerceiraMaiorFonte(declaracao.GetIdDeclaracao()),
              "");

    cadastros.transportesGanhosCapital.SetTotalImpostoPago(12.5);
    EXPECT_DOUBLE_EQ(declaracao.ObterImpostoPagoGanhosCapital(), 12.5);
    cadastros.repositorioVariacaoCambial->transportes.SetImpostoBens(3);
    cadastros.repositorioVariacaoCambial->transportes.SetImpostoEspecie(4);
    EXPECT_DOUBLE_EQ(declaracao.Cadastro<CadastroVariacaoCambial>()
                         .RecuperarTransportesVariacaoCambial(declaracao.GetIdDeclaracao())
                         .GetImpostoBens(),
                     3);
    EXPECT_DOUBLE_EQ(declaracao.Cadastro<CadastroVariacaoCambial>()
                         .RecuperarTransportesVariacaoCambial(declaracao.GetIdDeclaracao())
                         .GetImpostoEspecie(),
                     4);

    cadastros.repositorioConjuge->registro.SetBaseCalculo(900);
    EXPECT_DOUBLE_EQ(
        declaracao.Cadastro<CadastroConjuges>().Recuperar(declaracao.GetIdDeclaracao())->CalcularResultado(),
        900);
    // When the taxpayer's repository does not open the result is null, so a caller has to test it
    // before use.
    cadastros.repositorioContribuinte->podeAbrir = false;
    EXPECT_EQ(declaracao.GetContribuinte(), nullptr);
}

TEST_F(DeclaracaoTest, OperacoesEmRendaVariavel)
{
    EXPECT_FALSE(declaracao.TemOperacoesRendaVariavel());
    // Works on the stored month, so the declaration sees the operation at its next question. A
    // test for amounts above zero would miss this -10.
    declaracao.Cadastro<CadastroRendaVariavel>()
        .Recuperar(declaracao.GetIdDeclaracao())
        ->BuscarPorMes(11)
        ->GetGCDayTrade()
        .SetMercVistaAcoes(-10);
    EXPECT_TRUE(declaracao.TemOperacoesRendaVariavel()) << "a loss is an operation too";
}

TEST_F(DeclaracaoTest, ImpostoDeGanhosDeCapitalEmQualquerDasListas)
{
    EXPECT_FALSE(declaracao.TemImpostoGanhosCapital());
    // A property with no tax comes first: the search must go past it and on to the list of shares,
    // where a single cent is enough.
    cadastros.bensImoveis->Adicionar(std::make_unique<BemImovelGanhoCapital>());
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetImpostoDevido(0.01);
    cadastros.participacoes->Adicionar(std::move(participacao));
    EXPECT_TRUE(declaracao.TemImpostoGanhosCapital());
}

TEST_F(DeclaracaoTest, ImpostoDeVariacaoCambialPercorreTodosOsItens)
{
    auto &repositorio = *cadastros.repositorioVariacaoCambial;
    // One item of each of the three kinds, none with tax. The first has no computation at all and
    // the mixed one has just one of its two, so the search has to cope with null parts.
    repositorio.Adicionar(TipoVariacaoCambial::Reais, std::make_unique<VariacaoCambialReais>());
    auto mista = std::make_unique<VariacaoCambialMista>();
    mista->SetApuracaoReal(std::make_unique<ApuracaoVCReal>());
    auto *semImposto = repositorio.Adicionar(TipoVariacaoCambial::Mista, std::move(mista));
    repositorio.Adicionar(TipoVariacaoCambial::Especie, std::make_unique<Especie>());
    EXPECT_FALSE(declaracao.TemImpostoVariacaoCambial()) << "missing parts have no tax";

    // The mixed item now has a second computation with tax, while the first still has none.
    auto estrangeira = std::make_unique<ApuracaoVCEstrangeira>();
    estrangeira->SetTotalImpostoDevido(1);
    // Adicionar gives back the general type. The cast holds because this very object was made as a
    // VariacaoCambialMista above.
    static_cast<VariacaoCambialMista *>(semImposto)->SetApuracaoEstrangeira(std::move(estrangeira));
    EXPECT_TRUE(declaracao.TemImpostoVariacaoCambial()) << "either computation of a mixed item";

    // Removes the tax just added, so that the next answer can come from the list of Especie alone.
    // The taxed item there stands behind one without tax.
    static_cast<VariacaoCambialMista *>(semImposto)->SetApuracaoEstrangeira(nullptr);
    auto especie = std::make_unique<Especie>();
    especie->SetImposto(2);
    repositorio.Adicionar(TipoVariacaoCambial::Especie, std::move(especie));
    EXPECT_TRUE(declaracao.TemImpostoVariacaoCambial()) << "a later item of the last list";
}

// ---- the pending-issue check

TEST_F(DeclaracaoTest, DeclaracaoEmOrdemNaoTemPendencias)
{
    // The starting point of the tests below: since nothing is pending here, an issue found there
    // comes from what the test changed.
    EXPECT_EQ(Pendencias(), std::vector<Vista> {});
}

TEST_F(DeclaracaoTest, CadaPassoDaVerificacaoComSuaFichaECampo)
{
    using Montada = DeclaracaoMontada;
    // preparar spoils one thing in a declaration in order, and esperada is the issue that must
    // follow from it.
    struct Caso
    {
        std::function<void(Montada &)> preparar;
        Vista esperada;
    };
    const Caso casos[] = {
        {[](Montada &m) {
             m.cadastros.repositorioDividasAR->Adicionar(m.id, false, std::make_unique<DividaAR>());
         },
         {true, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade",
          "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida."}},
        {[](Montada &m) { m.id.SetCPF("11111111111"); },
         {true, Identificacao, "Nome do Contribuinte", "Número de inscrição no CPF inválido"}},
        {[](Montada &m) { m.id.SetNome(""); },
         {true, Identificacao, "Nome do Contribuinte", "Nome em branco"}},
        {[](Montada &m) { m.cadastros.repositorioContribuinte->registro = Contribuinte(); },
         {true, Identificacao, "Data de Nascimento", "Data de nascimento em branco"}},
        {[](Montada &m) { m.declaracao.SetDeclaracaoConjunta(255); },
         {true, Identificacao, "Pergunta \"Esta declaração é em conjunto\"",
          "Pergunta \"Esta declaração é em conjunto\" sem resposta"}},
        {[](Montada &m) { m.id.SetRetificadora(255); },
         {true, Identificacao, "Pergunta \"Esta declaração é retificadora\"",
          "Pergunta \"Esta declaração é retificadora\" sem resposta"}},
        {[](Montada &m) { m.id.SetRetificadora(1); },
         {false, Identificacao, "Nº do recibo da declaração anterior",
          "Falta Nº do recibo da declaração anterior"}},
        {[](Montada &m) {
             m.id.SetRetificadora(1);
             m.declaracao.SetNumeroReciboDeclaracaoAnterior("123456789013");
         },
         {false, Identificacao, "Nº do recibo da declaração anterior",
          "Nº do recibo da declaração anterior inválido"}},
        {[](Montada &m) { m.declaracao.SetMudancaEndereco(255); },
         {true, Identificacao, "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
          "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"}},
        {[](Montada &m) { m.declaracao.SetNumeroReciboUltimaDeclaracao("12345"); },
         {false, Identificacao,
          "Nº do recibo da última declaração entregue do exercício de 2006 em branco ou inválido.",
          "Nº do recibo da última declaração entregue do exercício de 2006 inválido."}},
        {[](Montada &m) {
             // The same CPF as the taxpayer's, but written with punctuation: the comparison must
             // not depend on how the number was typed.
             m.cadastros.repositorioInventariante->registro.SetCPFInventariante("111.444.777-35");
         },
         {true, "Espólio", "O CPF do Inventariante não pode ser o mesmo do Contribuinte",
          "O CPF do Inventariante não pode ser o mesmo do Contribuinte"}},
        {[](Montada &m) {
             InformacoesBancarias &banco = m.declaracao.GetInformacoesBancarias();
             banco.SetDebitoAutomatico(true);
             banco.SetCodigoBanco("001");
             // The bank and the account are filled in; an agency of blanks alone is enough to
             // count the bank data as missing.
             banco.SetCodigoAgencia(" ");
             banco.SetContaCorrente("123");
         },
         {true, "Resumo da Declaração", "Código do Banco", "Informações bancárias não preenchidas"}},
        {[](Montada &m) {
             // The same fault as in the row before, but in a complete declaration the issue
             // belongs to the tax computation sheet instead of the summary.
             m.id.SetCompleta(true);
             m.declaracao.GetInformacoesBancarias().SetDebitoAutomatico(true);
         },
         {true, "Cálculo do Imposto", "Código do Banco", "Informações bancárias não preenchidas"}},
    };
    for (const Caso &caso : casos) {
        // A fresh declaration for each row, so that faults do not pile up.
        DeclaracaoMontada montada;
        caso.preparar(montada);
        auto pendencias = montada.Pendencias();
        // Looks for the issue among others, because one fault can raise several: an executor with
        // a CPF and no name also lacks the name.
        EXPECT_THAT(pendencias, Contains(caso.esperada));
    }
}

// The whole base check in its order: the rural sheets, the identification, the estate and the bank
// data, then the other sheets; each step's issues come where its step stands.
TEST_F(DeclaracaoTest, PassosDaVerificacaoEmSequencia)
{
    // A debt in Brasil with no property registered. It is also empty, so it raises an issue on its
    // own sheet right after the identification one.
    cadastros.repositorioDividasAR->Adicionar(id, false, std::make_unique<DividaAR>());
    id.SetCPF("11111111111");
    id.SetNome("");
    declaracao.SetDeclaracaoConjunta(255);
    id.SetRetificadora(1);
    declaracao.SetMudancaEndereco(255);
    // The same invalid CPF as the taxpayer's, with no name given, so the estate step raises three
    // issues: invalid number, missing name, and equal to the taxpayer.
    cadastros.repositorioInventariante->registro.SetCPFInventariante("11111111111");
    declaracao.GetInformacoesBancarias().SetDebitoAutomatico(true);
    auto rend = std::make_unique<RendPJ>();
    rend->SetCGCCPF("11222333000181");
    // Income with a source number but no name and no amounts: it gives a warning and an error,
    // both after the bank data.
    cadastros.repositorioRendPJ->Adicionar(id, false, std::move(rend));
    const std::string conjunta = "Pergunta \"Esta declaração é em conjunto\"";
    const std::string endereco
        = "Pergunta \"O atual endereço é diferente do constante na última declaração\"";
    const std::string cpfIgual = "O CPF do Inventariante não pode ser o mesmo do Contribuinte";
    // Compares the whole list, so a step moved, lost or run twice breaks the test.
    EXPECT_EQ(
        Pendencias(),
        (std::vector<Vista> {
            {true, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade",
             "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida."},
            {true, "Dívidas Vinculadas à Atividade Rural - Brasil", "Descricao da Dívida",
             "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida."},
            {true, Identificacao, "Nome do Contribuinte", "Número de inscrição no CPF inválido"},
            {true, Identificacao, "Nome do Contribuinte", "Nome em branco"},
            {true, Identificacao, conjunta, conjunta + " sem resposta"},
            {false, Identificacao, "Nº do recibo da declaração anterior",
             "Falta Nº do recibo da declaração anterior"},
            {true, Identificacao, endereco, endereco + " sem resposta"},
            {true, "Espólio", "N.º do CPF do Inventariante", "Número de inscrição no CPF inválido"},
            {true, "Espólio", "Nome do Inventariante", "Falta nome do inventariante"},
            {true, "Espólio", cpfIgual, cpfIgual},
            {true, "Resumo da Declaração", "Código do Banco", "Informações bancárias não preenchidas"},
            {false, RendPJ::FichaTitular, "Nome da Fonte Pagadora", "Nome da Fonte Pagadora ausente"},
            {true, RendPJ::FichaTitular, "Rendimento Tributável recebido",
             "Faltam valores na ficha Rend. Tributáveis recebidos de PJ"}}));
}

TEST_F(DeclaracaoTest, RecibosSoConformeARetificadora)
{
    id.SetRetificadora(255);
    // Both receipts are invalid on purpose. Which of them is tested depends on the answer to the
    // question alone.
    declaracao.SetNumeroReciboDeclaracaoAnterior("12345");
    declaracao.SetNumeroReciboUltimaDeclaracao("12345");
    EXPECT_EQ(Pendencias(),
              (std::vector<Vista> {{true, Identificacao, "Pergunta \"Esta declaração é retificadora\"",
                                    "Pergunta \"Esta declaração é retificadora\" sem resposta"}}))
        << "an unanswered question tests neither receipt";

    // The invalid last receipt from above is still set. A rectifying declaration tests the
    // previous receipt, which now gets a number with right check digits.
    id.SetRetificadora(1);
    declaracao.SetNumeroReciboDeclaracaoAnterior(ClasseNumeroRecibo::GerarNumero("1234567890"));
    EXPECT_EQ(Pendencias(), std::vector<Vista> {}) << "the last receipt is not tested on a rectifying one";

    // With the answer no, the test moves over to the last receipt, where a blank is accepted and a
    // wrong number would not be.
    id.SetRetificadora(0);
    declaracao.SetNumeroReciboUltimaDeclaracao(" ");
    EXPECT_EQ(Pendencias(), std::vector<Vista> {}) << "a blank last receipt is accepted";
}

TEST_F(DeclaracaoTest, IdentificacaoRuralSoPeloBrasil)
{
    // The second argument true means abroad. Data there does not call for a property in Brasil.
    cadastros.repositorioDividasAR->Adicionar(id, true, std::make_unique<DividaAR>());
    cadastros.repositorioBensAR->Adicionar(id, true, std::make_unique<BemAR>());
    EXPECT_NO_THROW(declaracao.ValidarIdentificacaoAR()) << "data abroad alone";

    // A single amount in the result of Brasil is enough to require the identification.
    declaracao.Cadastro<CadastroResultadoAR>()
        .Recuperar(declaracao.GetIdDeclaracao(), false)
        ->SetValorAdiantamentoAteAnoAnterior(1);
    EXPECT_THROW(declaracao.ValidarIdentificacaoAR(), EErroZirk);
    // The property is left empty and still satisfies the check, which asks whether one is
    // registered. Its missing fields are issues of its own sheet.
    auto imovel = std::make_unique<IdentificacaoAR>();
    cadastros.repositorioIdentificacaoAR->Adicionar(id, false, std::move(imovel));
    EXPECT_NO_THROW(declaracao.ValidarIdentificacaoAR());
}

TEST_F(DeclaracaoTest, CadastrosAcrescentamSuasPendencias)
{
    cadastros.repositorioBens->Adicionar(id, std::make_unique<Bem>());
    auto rend = std::make_unique<RendPJ>();
    rend->SetRendimentos(10);
    cadastros.repositorioRendPJ->Adicionar(id, false, std::move(rend));
    // The check runs once and both counts read the same list. They ask for more than zero, since
    // the number of issues of an empty asset is not the point here.
    auto pendencias = Pendencias();
    auto naFicha = [&](const std::string &ficha) {
        return std::count_if(pendencias.begin(), pendencias.end(),
                             [&](const Vista &v) { return v.ficha == ficha; });
    };
    EXPECT_GT(naFicha("Bens e Direitos"), 0);
    EXPECT_GT(naFicha(RendPJ::FichaTitular), 0);
}

// A rural result whose loading fails with the given exception.
template<class Falha> class ResultadoQueFalha : public IRepositorioResultadoAR
{
public:
    explicit ResultadoQueFalha(std::string mensagem)
        : m_mensagem(std::move(mensagem))
    {
    }
    // Fails on each call, whichever side is asked for. The type of the exception decides what the
    // check does: EConvertError becomes an issue, a plain Exception ends the check.
    ResultadoAR *Recuperar(const IdDeclaracao &, bool) override { throw Falha(m_mensagem); }
    void Salvar(const IdDeclaracao &, bool) override { }

private:
    std::string m_mensagem;
};

// A field value that does not convert is an issue of its step, and the steps after it still run.
TEST_F(DeclaracaoTest, ValorQueNaoConverteViraPendenciaEAVerificacaoContinua)
{
    const std::string mensagem = "'1x' não é um valor inteiro válido";
    // Only the rural result fails; the revenues at home and abroad still come from the registries
    // in memory.
    CadastroResultadoAR ilegivel(std::make_shared<ResultadoQueFalha<EConvertError>>(mensagem),
                                 cadastros.Emprestado(cadastros.receitasAR),
                                 cadastros.Emprestado(cadastros.receitasExteriorAR));
    const auto comIlegivel = cadastros.Conjunto(ilegivel);
    // Replaces the registries tied by the fixture. The set is held in a local variable that lasts
    // through the check below.
    declaracao.SetCadastros(*comIlegivel);
    // A question checked after the rural sheets: its issue in the list shows that the check went
    // on.
    declaracao.SetMudancaEndereco(255);
    // The same message comes twice because two steps read the result: the one that asks for the
    // identification, and the result's own sheet, which has no field to name.
    EXPECT_EQ(
        Pendencias(),
        (std::vector<Vista> {
            {true, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade", mensagem},
            {true, ResultadoAR::Ficha, "", mensagem},
            {true, Identificacao,
             "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
             "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"}}));
}

// A part the store cannot read is no fault of the data: the check stops with the store's error, and
// the issues found before it stay in the list.
TEST_F(DeclaracaoTest, ErroDoRepositorioInterrompeAVerificacao)
{
    const std::string mensagem = "Repositório XML - resultado ilegível";
    CadastroResultadoAR ilegivel(std::make_shared<ResultadoQueFalha<Exception>>(mensagem),
                                 cadastros.Emprestado(cadastros.receitasAR),
                                 cadastros.Emprestado(cadastros.receitasExteriorAR));
    const auto comIlegivel = cadastros.Conjunto(ilegivel);
    declaracao.SetCadastros(*comIlegivel);
    // Would add an issue if the check went on after the error, and the loop at the end would then
    // find its sheet.
    declaracao.SetMudancaEndereco(255);
    // An empty property of Brasil: its own issues come before the result is read.
    cadastros.repositorioIdentificacaoAR->Adicionar(id, false, std::make_unique<IdentificacaoAR>());
    // Declared outside the try block, so what was found before the error can still be looked at
    // afterwards.
    ListaPendencias lista;
    try {
        declaracao.VerificarPendencias(lista);
        // Reached when no error came out of the check. Without it the test would pass in that
        // case.
        ADD_FAILURE() << "the store's error must leave the check";
    } catch (const Exception &e) {
        EXPECT_EQ(std::string(e.what()), mensagem);
    }
    // An empty list would make the loop below pass without testing anything.
    ASSERT_FALSE(lista.empty());
    // rfind with position 0 tests whether the sheet starts with the name, since the sheet of an
    // issue may go on after it, as in the name ending in Brasil.
    for (const Pendencia &p : lista)
        EXPECT_EQ(p.Ficha.rfind(IdentificacaoAR::Ficha, 0), 0u)
            << "nothing after the failing step ran: " << p.Ficha;
}

// The checks of the parts read the registries the declaration was handed: without them the check
// stops, saying so, and no part passes as free of issues.
TEST_F(DeclaracaoTest, SemCadastrosAVerificacaoPara)
{
    // Built without the fixture's Montar step, so it has a key but no registries.
    DeclaracaoDeTeste semCadastros(&id);
    ListaPendencias lista;
    EXPECT_EQ(teste::MensagemDaFalha<ECadastroTabelas>([&] { semCadastros.VerificarPendencias(lista); }),
              "Singleton do Cadastro de Tabelas não configurado.");
}

TEST_F(DeclaracaoTest, VerificacoesNomeadasDaFichaDeIdentificacao)
{
    // The checks take the value to test as an argument and do not read the stored answer, which is
    // 0 in this fixture.
    EXPECT_NO_THROW(declaracao.ValidarRespostaDeclaracaoConjunta(0));
    EXPECT_THROW(declaracao.ValidarRespostaDeclaracaoConjunta(255), EErroZirk);
    EXPECT_THROW(declaracao.ValidarRespostaRetificadora(255), EErroZirk);
    EXPECT_THROW(declaracao.ValidarRespostaMudancaEndereco(255), EErroZirk);
    // The receipts raise EAvisoZirk where the questions raise EErroZirk; the same faults come out
    // of the pending check as warnings and as errors.
    EXPECT_THROW(declaracao.ValidarNumeroReciboDeclaracaoAnterior(""), EAvisoZirk);
    EXPECT_NO_THROW(
        declaracao.ValidarNumeroReciboDeclaracaoAnterior(ClasseNumeroRecibo::GerarNumero("1234567890")));
    // Empty is accepted for the last receipt and refused for the previous one above.
    EXPECT_NO_THROW(declaracao.ValidarNumeroReciboUltimaDeclaracao(""));
    EXPECT_THROW(declaracao.ValidarNumeroReciboUltimaDeclaracao("1"), EAvisoZirk);
    // Takes no argument: it compares the stored executor, who has no CPF here, with the taxpayer.
    EXPECT_NO_THROW(declaracao.ValidarCPFInventariante());
}

// ---- the registry of declarations

using teste::RepositorioDeclaracaoFalso;

TEST_F(DeclaracaoTest, CadastroDeclaracoesRepassaAoRepositorio)
{
    auto repositorio = std::make_shared<RepositorioDeclaracaoFalso>();
    // The fake is given the address of the fixture's own declaration, so the next lines can
    // compare pointers and show that nothing is copied on the way.
    repositorio->declaracao = &declaracao;
    CadastroDeclaracoes declaracoes(repositorio);
    EXPECT_EQ(declaracoes.RecuperarDeclaracao(id), &declaracao);
    // The fake knows the key 7 and not 8; an unknown key comes back as null and not as an error.
    EXPECT_EQ(declaracoes.RecuperarIdDeclaracao("7")->GetIDDeclaracao(), "7");
    EXPECT_EQ(declaracoes.RecuperarIdDeclaracao("8"), nullptr);
    declaracoes.SalvarDeclaracao(id);
    declaracoes.CopiarRepositorios(id, IdDeclaracao("2"));
    declaracoes.LimparReferenciasRepositorio();
    declaracoes.ExcluirDeclaracao(id);
    // The fake notes these four calls with the keys they got, in order. Copying names the source
    // first and the target second. The lookups above leave no entry.
    EXPECT_EQ(repositorio->chamadas,
              (std::vector<std::string> {"Salvar 1", "Copiar 1 2", "LimparCache", "Excluir 1"}));
}

} // namespace
} // namespace zirk
