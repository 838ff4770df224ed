/*
 * Checks the complete tax declaration from the data entered to the figures shown: deductions,
 * incentives, tax due, tax paid, pending errors, the duty to file and the summary. A scenario
 * fills registries in memory through small helpers, then asks the declaration, the registry of
 * declarations or the controller for totals and compares them with figures worked out by hand.
 * Computed totals are cut to two decimals, not rounded, so several inputs carry a third decimal to
 * show it. The table-driven tests build a new declaration for each row, so that no payment or
 * income leaks into the next; the fixture's own declaration is rebuilt by GoogleTest for each
 * test.
 */
#include "common/model/ModeloMontado.h"
#include "common/model/TabelasDeTeste.h"
#include "model/common/Validador.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/FamiliaRendimentosPF.h"
#include "model/declaration/Pagamento.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A complete declaration over registries in memory, every part empty, with the helpers that enter the
// payments and months of a scenario.
struct CompletaMontada : teste::ModeloMontado<DeclaracaoCompleta>
{
    // Enters one payment. The key tells whose expense it is, 0 being the holder, and the code
    // decides whether the key is read as a dependant's or an alimentando's. The deductible value
    // is the part reimbursed, taken off what was paid: 100 paid with 150 reimbursed counts as 0.
    // The setters come before the hand-over, since the pointer is empty once it is moved.
    void Pagar(const std::string &codigo, double valor, int chave = 0, double dedutivel = 0)
    {
        auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
        pagamento->SetCodigo(codigo);
        pagamento->SetValorPago(valor);
        pagamento->SetValorDedutivel(dedutivel);
        pagamento->SetChaveDependente(chave);
        cadastros.repositorioPagamentos->Adicionar(id, std::move(pagamento));
    }

    // Gives the month's own record by reference, so setting a value on it changes the declaration
    // under test. The result of the search is dereferenced without a check, so the month has to be
    // one the collection holds. The flag chooses between the months of the dependants and those of
    // the holder, which are kept apart.
    RendimentoPFExterior &Mes(int mes, bool dependentes = false)
    {
        auto &meses = dependentes ? *cadastros.mesesDependentes : *cadastros.mesesTitular;
        return *meses.itens.GetColecao().BuscarPorMes(mes);
    }

    // Appends blank dependants; the flat deduction needs nothing but their number, 1516.32 for
    // each. Repeated calls add up, as nothing is cleared first.
    void Dependentes(int quantos)
    {
        for (int i = 0; i < quantos; ++i)
            cadastros.repositorioDependentes->Adicionar(id, std::make_unique<Dependente>(id.GetCPF()));
    }
};

// Inherits the assembled declaration, so a test can use its registries, key and helpers by their
// bare names. As a base it is built before the tables below and destroyed after them.
class DeclaracaoCompletaTest : public ::testing::Test, protected CompletaMontada
{
protected:
    // Lives for the whole test, so the further declarations that the table-driven tests build and
    // drop inside their loops come and go within its lifetime.
    teste::TabelasDeTeste tabelas;
};

// The running number is incremented before it is returned, so the first one is 1. The setter
// stores the value with its third decimal; cutting to cents belongs to the calculations, not to
// the fields.
TEST_F(DeclaracaoCompletaTest, ValoresIniciaisENumeroDeOrdem)
{
    EXPECT_EQ(declaracao.GetImpostoPagoExterior(), 0);
    EXPECT_EQ(declaracao.GetImpRendaFonteLei(), 0);
    EXPECT_EQ(declaracao.GetImpostoComplementar(), 0);
    EXPECT_EQ(declaracao.IncrementarNumeroOrdem(), 1);
    EXPECT_EQ(declaracao.IncrementarNumeroOrdem(), 2);
    declaracao.SetImpostoComplementar(12.345);
    EXPECT_EQ(declaracao.GetImpostoComplementar(), 12.345) << "kept as typed";
}

// Each scenario on a taxable income from a legal entity; the totals worked out by hand.
TEST_F(DeclaracaoCompletaTest, DeducoesNosLimitesEAcimaDeles)
{
    using Montada = CompletaMontada;
    // One row: the income from a legal entity, the function that adds the scenario's payments or
    // months to a new declaration, and the total of deductions expected.
    struct Caso
    {
        const char *nome;
        double rendimentos;
        std::function<void(Montada &)> preparar;
        double deducoes;
    };
    // Rows that test the 12 % limit use an income of 100000, which puts it at a round 12000; the
    // others use 30000, where the fixed amounts per person matter.
    const Caso casos[] = {
        {"nothing to deduct", 30000, [](Montada &) {}, 0},
        {"official pension of every source", 30000,
         [](Montada &m) {
             // Adds up across three sources, a dependant's employer, the holder's month and a
             // dependants' month: 100.255 + 200 + 50 = 350.255, cut to 350.25.
             m.RendaPJ(0, 0, true, 100.255);
             m.Mes(1).SetPrevidenciaOficial(200);
             m.Mes(2, true).SetPrevidenciaOficial(50);
         },
         350.25},
        {"two dependants", 30000, [](Montada &m) { m.Dependentes(2); }, 3032.64},
        {"one dependant's education at the cap", 30000,
         [](Montada &m) {
             // Two education codes with the same key belong to one person: 1000 + 1373.84 is
             // exactly the cap of 2373.84, so nothing is lost yet.
             m.Pagar("03", 1000, 1);
             m.Pagar("04", 1373.84, 1);
         },
         2373.84},
        {"one dependant's education over the cap, capped once", 30000,
         [](Montada &m) {
             // The cap applies to the person's sum, not to each payment: 4000 becomes 2373.84.
             // Capped payment by payment, the two 2000 would both pass and give 4000.
             m.Pagar("03", 2000, 1);
             m.Pagar("03", 2000, 1);
         },
         2373.84},
        {"an alimentando capped apart from the dependant of the same key", 30000,
         [](Montada &m) {
             // Code 05 reads key 1 as an alimentando, another person than dependant 1. Each 2000
             // stays under its own cap, so 4000 stands; grouping by key alone would cut it to
             // 2373.84.
             m.Pagar("03", 2000, 1);
             m.Pagar("05", 2000, 1);
         },
         4000},
        {"the holder's two codes capped together", 30000,
         [](Montada &m) {
             m.Pagar("01", 2000);
             m.Pagar("02", 1000);
         },
         2373.84},
        {"a dependant reimbursed beyond what was paid counts nothing", 30000,
         [](Montada &m) {
             // Dependant 1 ends at 100 - 150 = -50, which is raised to 0 before the persons are
             // added. Without that floor it would eat into the 500 of dependant 2 and give 450.
             m.Pagar("03", 100, 1, 150);
             m.Pagar("03", 500, 2);
         },
         500},
        {"medical expenses and alimony without a cap", 30000,
         [](Montada &m) {
             // The sum 15000.555 is cut to 15000.55, where rounding could give 15000.56. Neither
             // code has a ceiling here, even at half the income.
             m.Pagar("07", 10000);
             m.Pagar("12", 5000.555);
         },
         15000.55},
        {"cash book of the holder and of the dependants", 30000,
         [](Montada &m) {
             m.Mes(3).SetLivroCaixa(300);
             m.Mes(3, true).SetLivroCaixa(20);
         },
         320},
        {"private pension below 12 %", 100000, [](Montada &m) { m.Pagar("13", 11000); }, 11000},
        {"private pension and FAPI at 12 %", 100000,
         [](Montada &m) {
             // Codes 13 and 14 share one limit: 6000 + 6000 reaches 12 % of 100000 exactly and is
             // accepted whole.
             m.Pagar("13", 6000);
             m.Pagar("14", 6000);
         },
         12000},
        {"private pension over 12 %", 100000, [](Montada &m) { m.Pagar("13", 13000); }, 12000},
        {"a cent over 12 %", 100000,
         [](Montada &m) {
             m.Pagar("13", 6000);
             m.Pagar("14", 6000.01);
         },
         12000},
        {"a fraction of a cent over 12 %, forgiven", 100000, [](Montada &m) { m.Pagar("13", 12000.004); },
         12000},
        {"private pension reimbursed beyond what was paid", 100000,
         [](Montada &m) {
             // The excess reimbursement of code 13 does not reduce code 14: -200 counts as 0 and
             // the 500 remains whole.
             m.Pagar("13", 100, 0, 300);
             m.Pagar("14", 500);
         },
         500},
    };
    for (const Caso &c : casos) {
        // A new declaration for each row, since payments are only ever appended.
        CompletaMontada m;
        m.RendaPJ(c.rendimentos, 500);
        c.preparar(m);
        // The base is checked beside the deductions, as the income less the deductions, cut to
        // cents. The 500 withheld at source must leave both figures alone, because it is tax paid
        // and not a deduction.
        EXPECT_DOUBLE_EQ(m.declaracao.CalcularTotalDeducoes(), c.deducoes) << c.nome;
        EXPECT_DOUBLE_EQ(m.declaracao.CalcularBaseCalculo(),
                         TClasseStr::TruncarDuasCasas(c.rendimentos - c.deducoes))
            << c.nome;
    }
}

// Table tax of a base of 100000: 21506.27, 6 % of it 1290.37.
TEST_F(DeclaracaoCompletaTest, IncentivosEContribuicaoDoEmpregadorDomestico)
{
    using Montada = CompletaMontada;
    struct Caso
    {
        const char *nome;
        double rendimentos;
        std::function<void(Montada &)> preparar;
        double incentivo, contribuicao, impostoDevido;
    };
    // The order of the reductions matters: the incentive comes off the table tax first, and the
    // employer's contribution then off what remains. Each has its own ceiling, 6 % of the tax for
    // the first and 536 for the second, and the contribution cannot push the tax due below 0.
    const Caso casos[] = {
        {"no incentive", 100000, [](Montada &) {}, 0, 0, 21506.27},
        {"incentives below 6 %", 100000,
         [](Montada &m) {
             m.Pagar("15", 600);
             m.Pagar("16", 400);
         },
         1000, 0, 20506.27},
        {"incentives over 6 %", 100000, [](Montada &m) { m.Pagar("17", 2000); }, 1290.37, 0, 20215.90},
        {"an incentive reimbursed beyond what was paid", 100000,
         [](Montada &m) {
             // The floor of 0 applies to each code: 100 - 200 counts as nothing, so code 16 keeps
             // its 500 and the tax is 21506.27 - 500 = 21006.27.
             m.Pagar("15", 100, 0, 200);
             m.Pagar("16", 500);
         },
         500, 0, 21006.27},
        {"contribution at the cap", 100000, [](Montada &m) { m.Pagar("18", 536); }, 0, 536, 20970.27},
        {"contribution over the cap", 100000, [](Montada &m) { m.Pagar("18", 600); }, 0, 536, 20970.27},
        // base 16992.47: cut(2548.8705 - 2248.87) = 300.00
        {"contribution over the tax", 16992.47, [](Montada &m) { m.Pagar("18", 500); }, 0, 300, 0},
        {"contribution reimbursed beyond what was paid raises nothing", 100000,
         [](Montada &m) { m.Pagar("18", 100, 0, 300); }, 0, 0, 21506.27},
    };
    for (const Caso &c : casos) {
        CompletaMontada m;
        m.RendaPJ(c.rendimentos);
        c.preparar(m);
        EXPECT_DOUBLE_EQ(m.declaracao.CalcularDeducaoIncentivo(), c.incentivo) << c.nome;
        EXPECT_DOUBLE_EQ(m.declaracao.CalcularContribuicaoPrevidenciaria(), c.contribuicao) << c.nome;
        // Compared within a tolerance because the tax due comes from subtracting decimals that a
        // double cannot hold exactly, such as 21506.27 - 1290.37.
        EXPECT_NEAR(m.declaracao.CalcularImpostoDevido(), c.impostoDevido, 1e-9) << c.nome;
    }
}

TEST_F(DeclaracaoCompletaTest, RendimentosTributaveisEImpostoPago)
{
    RendaPJ(30000, 500);
    // The half cent makes the sum 33300.005, which the total cuts to 33300.
    RendaPJ(1000.005, 100, true);
    Mes(1).SetRendPF(2000);
    Mes(2, true).SetRendExterior(300);
    Mes(1).SetCarneLeao(100);
    Mes(2, true).SetCarneLeao(10);
    // With no rural income this year, a loss carried from the year before leaves a negative
    // result. It must add 0 to the taxable incomes rather than lower them by 500.
    declaracao.Cadastro<CadastroResultadoAR>()
        .Recuperar(declaracao.GetIdDeclaracao(), false)
        ->SetPrejuizoExercicioAnterior(500);
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalRendimentosTributaveis(), 33300) << "a rural loss counts as 0";

    declaracao.SetImpostoComplementar(50);
    declaracao.SetImpRendaFonteLei(10.559);
    // Covers only the tax entered under the law, 10.559 cut to 10.55; the 600 withheld by legal
    // entities is not part of it.
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoRetidoFonte(), 10.55);
    // Adds 600 withheld, 110 of monthly payments by holder and dependants, 50 complementary and
    // the 10.559: 770.559, cut to 770.55.
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalImpostoPago(), 770.55);
    // base 33300: cut(9157.5 - 5993.73) = 3163.77
    EXPECT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), 2393.22);
    EXPECT_DOUBLE_EQ(declaracao.ObterRendimentosMenosDeducoes(), 33300);
}

// The thirteenth salaries of the holder and the dependants are exclusive incomes of the complete
// model: its exclusive record reads them with the declaration's own key.
TEST_F(DeclaracaoCompletaTest, DecimoTerceiroEntraNosExclusivos)
{
    // Holder and dependant have the same payer number, yet both records count, 1200.5 + 300,
    // because the flag given to the registry files them apart.
    auto titular = std::make_unique<RendPJ>();
    titular->SetCGCCPF("11222333000181");
    titular->SetDecimoTerceiro(1200.5);
    cadastros.repositorioRendPJ->Adicionar(id, false, std::move(titular));
    auto dependente = std::make_unique<RendPJ>();
    dependente->SetCGCCPF("11222333000181");
    dependente->SetDecimoTerceiro(300);
    cadastros.repositorioRendPJ->Adicionar(id, true, std::move(dependente));
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalRendimentosExclusivos(), 1500.5);
}

// Income from abroad 20000 beside 30000 from a legal entity: the tax is 7756.27 with it and 2256.27
// without it, so up to 5500.00 paid abroad counts.
TEST_F(DeclaracaoCompletaTest, ImpostoPagoNoExteriorAteOQueORendimentoDeLaAcrescentou)
{
    RendaPJ(30000);
    // With no income from abroad the tax with and without it is the same, so the limit is 0 and
    // none of the 6000 counts.
    declaracao.SetImpostoPagoExterior(6000);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoPagoExteriorDedutivel(), 0) << "nothing came from abroad";

    Mes(1).SetRendExterior(20000);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoComRendimentosExterior(), 7756.27);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoSemRendimentosExterior(), 2256.27);
    EXPECT_DOUBLE_EQ(declaracao.CalcularLimiteImpostoPagoExterior(), 5500);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoPagoExteriorDedutivel(), 5500);
    // Below the limit of 5500 the amount paid itself counts, cut to cents: 4000.009 gives 4000.
    declaracao.SetImpostoPagoExterior(4000.009);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoPagoExteriorDedutivel(), 4000);
}

TEST_F(DeclaracaoCompletaTest, ObrigatoriedadeEstritamenteAcimaDosLimites)
{
    struct Caso
    {
        double rendimentos, bens;
        bool obrigada;
    };
    // Each row holds one of the two values at 0, so only the other can create the duty to file. A
    // value equal to its limit does not; one cent more does.
    const Caso casos[] = {
        {14992.32, 0, false},
        {14992.33, 0, true},
        {0, 80000, false},
        {0, 80000.01, true},
    };
    for (const Caso &c : casos) {
        CompletaMontada m;
        m.RendaPJ(c.rendimentos);
        auto bem = std::make_unique<Bem>();
        bem->SetValorAnoAtual(c.bens);
        m.cadastros.repositorioBens->Adicionar(m.id, std::move(bem));
        EXPECT_EQ(m.declaracao.VerificarObrigatoriedade(), c.obrigada) << c.rendimentos << " " << c.bens;
    }
    // Exempt incomes create the duty on their own, with no taxable income and no assets entered.
    CompletaMontada isentos;
    isentos.cadastros.repositorioIsentos->Recuperar(isentos.id)->SetIsentoOutros(40000.01);
    EXPECT_TRUE(isentos.declaracao.VerificarObrigatoriedade());
}

TEST_F(DeclaracaoCompletaTest, ImpostoDaLei11033SoComOrigem)
{
    const std::string ficha = "Imposto Pago";
    const std::string campo = "03.Imposto de renda na fonte (Lei nº 11.033, de 2004)";
    declaracao.SetImpRendaFonteLei(100);
    auto pendencias = PendenciasNaFicha(ficha);
    ASSERT_EQ(pendencias.size(), 1u);
    EXPECT_EQ(pendencias[0].Campo, campo);
    EXPECT_EQ(pendencias[0].Mensagem, "Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido");
    EXPECT_TRUE(pendencias[0].Erro);

    // One month with a day-trade result is enough to justify the tax withheld, so the same 100 no
    // longer raises the error.
    declaracao.Cadastro<CadastroRendaVariavel>()
        .Recuperar(declaracao.GetIdDeclaracao())
        ->BuscarPorMes(5)
        ->GetGCDayTrade()
        .SetMercVistaAcoes(10);
    EXPECT_TRUE(PendenciasNaFicha(ficha).empty()) << "a month of day-trade operations";
}

TEST_F(DeclaracaoCompletaTest, ImpostosNegativosDaFichaImpostoPago)
{
    std::string negativo;
    // Takes the wording from the validator itself, so the test checks that the sheet puts the
    // field's name before that text without repeating the text here.
    try {
        Validador::ValidarValorNaoNegativo(-1);
    } catch (const EInvalido &e) {
        negativo = e.what();
    }
    declaracao.SetImpostoPagoExterior(-1);
    declaracao.SetImpostoComplementar(-1);
    auto pendencias = PendenciasNaFicha("Imposto Pago");
    ASSERT_EQ(pendencias.size(), 2u);
    // The order of the list is part of the check: the tax paid abroad is reported before the
    // complementary tax, although its label carries the higher number.
    EXPECT_EQ(pendencias[0].Campo, "02. Imposto Pago no Exterior");
    EXPECT_EQ(pendencias[0].Mensagem, "Imposto Pago no Exterior: " + negativo);
    EXPECT_EQ(pendencias[1].Campo, "01. Imposto Complementar");
    EXPECT_EQ(pendencias[1].Mensagem, "Imposto Complementar: " + negativo);
}

TEST_F(DeclaracaoCompletaTest, LivroCaixaAteOsRendimentos)
{
    RendaPJ(1000);
    Mes(1).SetRendPF(500);
    // The cash books and the incomes are compared as joint sums of holder and dependants: 1500 in
    // a dependants' month is allowed by the holder's 1000 + 500.
    Mes(4, true).SetLivroCaixa(1500);
    EXPECT_TRUE(PendenciasNaFicha(RendimentoPFExterior::Ficha).empty()) << "equal to the incomes";

    // Brings the cash books to 1500.01 against incomes of 1500. The excess gives a single error
    // for the declaration, not one for each month with a cash book.
    Mes(5).SetLivroCaixa(0.01);
    auto pendencias = PendenciasNaFicha(RendimentoPFExterior::Ficha);
    ASSERT_EQ(pendencias.size(), 1u);
    EXPECT_EQ(pendencias[0].Campo, "LivroCaixa");
    EXPECT_EQ(pendencias[0].Item, 1);
    EXPECT_EQ(
        pendencias[0].Mensagem,
        "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior");
}

TEST_F(DeclaracaoCompletaTest, PendenciasDosCadastrosDoModelo)
{
    // An expense of 0 and a dependant with no data are both incomplete, which shows that the
    // declaration gathers the pending items of its registries as well as its own.
    Pagar("07", 0);
    cadastros.repositorioDependentes->Adicionar(id, std::make_unique<Dependente>(id.GetCPF()));
    EXPECT_FALSE(PendenciasNaFicha(Pagamento::Ficha).empty());
    EXPECT_FALSE(PendenciasNaFicha(Dependente::Ficha).empty());
}

// Two totals of the tax's computation that the delivery file cannot hold are two errors on the sheet that
// closes the model, each naming its total: the pending list shows the texts, which would otherwise read
// the same twice.
TEST_F(DeclaracaoCompletaTest, TotaisGrandesDemaisNomeadosCadaUmNaSuaPendencia)
{
    // One record of 60 billion fits under the limit, but two make 120 billion. The same amount is
    // used as tax withheld, so both totals overflow together.
    RendaPJ(60000000000.0, 60000000000.0);
    RendaPJ(60000000000.0, 60000000000.0);
    std::vector<std::string> mensagens;
    // Keeps only the errors about the limit, so other pending items on the same sheet do not
    // disturb the comparison, which also fixes the order of the two.
    for (const Pendencia &p : PendenciasNaFicha("Cálculo do Imposto"))
        if (p.Erro && p.Mensagem.find("excede o maior valor") != std::string::npos)
            mensagens.push_back(p.Mensagem);
    const std::string limite
        = " excede o maior valor que o arquivo da declaração comporta (99.999.999.999,99)";
    EXPECT_EQ(mensagens,
              (std::vector<std::string> {"Total dos rendimentos tributáveis" + limite,
                                         "Total do imposto pago" + limite}));
}

// ---- the registry of declarations

TEST_F(DeclaracaoCompletaTest, CadastroDeclaracoesContaPessoasComInstrucao)
{
    // Persons are counted, not payments: key 1 appears under 03 and 04 but counts once, giving
    // keys 0, 1 and 2. Code 05 goes to the alimentandos, and code 07 is not education, so key 3 is
    // left out.
    Pagar("03", 10, 1);
    Pagar("04", 10, 1);
    Pagar("03", 10, 2);
    Pagar("03", 10, 0);
    Pagar("05", 10, 1);
    Pagar("07", 10, 3);
    teste::ControladorDaDeclaracao c(declaracao);
    CadastroDeclaracoes &declaracoes = c.declaracoes;
    auto &repositorio = c.repositorio;
    EXPECT_EQ(declaracoes.ContarDependentesComInstrucao(id), 3) << "key 0 counts like any other";
    EXPECT_EQ(declaracoes.ContarAlimentandosComInstrucao(id), 1);

    // Only the declaration behind the repository is exchanged; the payments entered above are not
    // touched, yet a simplified declaration counts none.
    DeclaracaoSimplificada simplificada(&id);
    repositorio->declaracao = &simplificada;
    EXPECT_EQ(declaracoes.ContarDependentesComInstrucao(id), 0);
}

TEST_F(DeclaracaoCompletaTest, ProximoNumeroDeOrdemSoDaCompletaESalvo)
{
    teste::ControladorDaDeclaracao c(declaracao);
    CadastroDeclaracoes &declaracoes = c.declaracoes;
    auto &repositorio = c.repositorio;
    EXPECT_EQ(declaracoes.RecuperarProximoNumeroOrdem(id), 1);
    EXPECT_EQ(declaracoes.RecuperarProximoNumeroOrdem(id), 2);
    // Each number handed out is followed by a save, so it is not given again later. The recorded
    // text is the same for both calls, so its 1 is not the running number.
    EXPECT_EQ(repositorio->chamadas, (std::vector<std::string> {"Salvar 1", "Salvar 1"}));

    // The key decides here: the repository still holds the complete declaration, but a key marked
    // as simplified must be refused before anything is saved. The exception is caught by hand so
    // that its text can be compared.
    id.SetCompleta(false);
    try {
        declaracoes.RecuperarProximoNumeroOrdem(id);
        ADD_FAILURE() << "a simplified declaration has no running number";
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "Método RecuperarPróximoNumeroOrdem exige declaração completa");
    }
    EXPECT_EQ(repositorio->chamadas.size(), 2u) << "nothing saved";
}

// ---- the summary

TEST_F(DeclaracaoCompletaTest, ResumoDaCompleta)
{
    RendaPJ(30000, 500);
    Dependentes(1);
    Pagar("18", 100);
    Mes(1).SetCarneLeao(20);
    declaracao.Cadastro<CadastroResultadoAR>()
        .Recuperar(declaracao.GetIdDeclaracao(), false)
        ->SetPrejuizoExercicioAnterior(500);
    teste::ControladorDaDeclaracao c(declaracao);

    CalculosResumoCompleta resumo(id);
    // Fills the summary object from the declaration in one call; the getters below only read what
    // it stored, so the data has to be entered before it.
    c.controlador.CalcularResumoCompleta(resumo);
    // base 28483.68: cut(4272.552 - 2248.87) = 2023.68; less 100 of contribution.
    EXPECT_DOUBLE_EQ(resumo.GetTotalRendimentosTributaveis(), 30000);
    EXPECT_DOUBLE_EQ(resumo.GetDeducaoDependentes(), 1516.32);
    EXPECT_DOUBLE_EQ(resumo.GetTotalDeducoes(), 1516.32);
    EXPECT_DOUBLE_EQ(resumo.GetBaseCalculo(), 28483.68);
    EXPECT_DOUBLE_EQ(resumo.GetImpostoTabela(), 2023.68);
    EXPECT_DOUBLE_EQ(resumo.GetContribuicaoPrevidenciaria(), 100);
    EXPECT_DOUBLE_EQ(resumo.GetImpostoDevido(), 1923.68);
    EXPECT_DOUBLE_EQ(resumo.GetImpostoDevidoI(), 2023.68);
    EXPECT_DOUBLE_EQ(resumo.GetCarneLeao(), 20);
    EXPECT_DOUBLE_EQ(resumo.GetTotalImpostoPago(), 520);
    EXPECT_DOUBLE_EQ(resumo.GetSaldoImpostoPagar(), 1403.68);
    EXPECT_DOUBLE_EQ(resumo.GetImpostoRestituir(), 0);
    EXPECT_DOUBLE_EQ(resumo.GetResultadoAtividadeRural(), 0) << "a rural loss shows as 0";

    // The other two summaries are asked of the same complete declaration and must stay at their
    // zeros.
    CalculosResumoSimples simples(id);
    c.controlador.CalcularResumoSimples(simples);
    CalculosTransporte transporte(id);
    c.controlador.CalcularTransporte(transporte);
    EXPECT_EQ(simples.GetBaseCalculo(), 0) << "a complete declaration has no simplified summary";
    EXPECT_EQ(transporte.GetSubtotalIsentos(), 0);
}

// Every value of the complete summary, for a declaration that fills them all; worked out by hand.
TEST_F(DeclaracaoCompletaTest, ResumoDaCompletaLinhaPorLinha)
{
    RendaPJ(40000, 2000, false, 1000);
    RendaPJ(5000, 300, true);
    Mes(1).SetRendPF(2000);
    Mes(1).SetLivroCaixa(100);
    Mes(1).SetCarneLeao(50);
    Mes(2, true).SetRendPF(600);
    Mes(2, true).SetCarneLeao(10);
    Mes(3).SetRendExterior(3000);
    Mes(4, true).SetRendExterior(400);
    // Brasil: result I of 8000; 20 % of the gross revenue, 2000, is the taxable result, 6000 exempt.
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetReceitaBrutaMensal(10000);
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetDespesaCusteioInvestimento(2000);
    Dependentes(1);
    Pagar("01", 1000); // the holder's education
    Pagar("09", 1500); // hospital
    Pagar("12", 1200); // alimony
    Pagar("13", 500); // private pension
    Pagar("15", 100); // the children's fund: an incentive
    Pagar("18", 200); // the domestic employee's social security
    declaracao.SetImpostoPagoExterior(300);
    declaracao.SetImpostoComplementar(40);
    declaracao.SetImpRendaFonteLei(20);
    // This 5 joins the 20 entered under the law in the line of 25, but not in the total paid: 2300
    // withheld, 60 monthly, 40 complementary, 300 abroad and 20 make 2720.
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetImpostoRendaFonte(5);
    cadastros.participacoes->Adicionar(std::move(participacao));
    // These amounts and the foreign currency's below, 4, 8, 16 and 32, all differ, so a total that
    // misses or swaps one of them does not match.
    cadastros.transportesGanhosCapital.SetTotalPequenoValor(4);
    cadastros.transportesGanhosCapital.SetTotalExclusivo(8);
    cadastros.transportesGanhosCapital.SetTotalImpostoPago(9);
    auto &cambial = cadastros.repositorioVariacaoCambial->transportes;
    cambial.SetIsentoBens(16);
    cambial.SetExclusivoBens(32);
    cambial.SetImpostoBens(7);
    cambial.SetImpostoEspecie(12);
    // The worksheet adds its base less the tax paid on it to the exclusive incomes: 300 - 20 =
    // 280.
    cadastros.repositorioPlanilha->Linha(id, 5).SetBaseCalculoImposto(300);
    cadastros.repositorioPlanilha->Linha(id, 5).SetImpostoPago(20);
    auto bem = std::make_unique<Bem>();
    bem->SetValorAnoAnterior(1000);
    bem->SetValorAnoAtual(1500);
    cadastros.repositorioBens->Adicionar(id, std::move(bem));
    auto divida = std::make_unique<Divida>();
    divida->SetValorAnoAnterior(200);
    divida->SetValorAnoAtual(100);
    cadastros.repositorioDividas->Adicionar(id, std::move(divida));
    auto doacao = std::make_unique<Eleicao>();
    doacao->SetValorDoacao(50);
    cadastros.repositorioEleicoes->Adicionar(id, std::move(doacao));
    cadastros.repositorioConjuge->registro.SetBaseCalculo(3000);
    teste::ControladorDaDeclaracao c(declaracao);
    CalculosResumoCompleta resumo(id);
    c.controlador.CalcularResumoCompleta(resumo);

    // Pairs a getter with its expected value through a pointer to member, so one loop checks the
    // whole summary and a failure names its line. A getter has to be const, take no argument and
    // return double to fit.
    struct Linha
    {
        const char *campo;
        double (CalculosResumoCompleta::*obter)() const;
        double esperado;
    };
    using R = CalculosResumoCompleta;
    // Taxable 53000; deductions 6816.32; base 46183.68: cut(12700.512 - 5993.73) = 6706.78. Less the
    // incentive, 6606.78 ("Imposto devido I"); less the contribution, 6406.78. Without the 3400 from
    // abroad the tax would be 5671.78, so all 300 paid abroad count. Paid 2720: the balance 3686.78.
    const Linha linhas[] = {
        {"RendPJTitular", &R::GetRendPJTitular, 40000},
        {"RendPJDependentes", &R::GetRendPJDependentes, 5000},
        {"RendPFTitular", &R::GetRendPFTitular, 2000},
        {"RendPFDependentes", &R::GetRendPFDependentes, 600},
        {"RendExteriorTitular", &R::GetRendExteriorTitular, 3000},
        {"RendExteriorDependentes", &R::GetRendExteriorDependentes, 400},
        {"ResultadoAtividadeRural", &R::GetResultadoAtividadeRural, 2000},
        {"TotalRendimentosTributaveis", &R::GetTotalRendimentosTributaveis, 53000},
        {"PrevidenciaOficial", &R::GetPrevidenciaOficial, 1000},
        {"PrevidenciaPrivada", &R::GetPrevidenciaPrivada, 500},
        {"DeducaoDependentes", &R::GetDeducaoDependentes, 1516.32},
        {"DeducaoInstrucao", &R::GetDeducaoInstrucao, 1000},
        {"DeducaoDespesasMedicas", &R::GetDeducaoDespesasMedicas, 1500},
        {"PensaoAlimenticia", &R::GetPensaoAlimenticia, 1200},
        {"LivroCaixa", &R::GetLivroCaixa, 100},
        {"TotalDeducoes", &R::GetTotalDeducoes, 6816.32},
        {"BaseCalculo", &R::GetBaseCalculo, 46183.68},
        {"ImpostoTabela", &R::GetImpostoTabela, 6706.78},
        {"DeducaoIncentivo", &R::GetDeducaoIncentivo, 100},
        {"ContribuicaoPrevidenciaria", &R::GetContribuicaoPrevidenciaria, 200},
        {"ImpostoDevido", &R::GetImpostoDevido, 6406.78},
        {"ImpostoDevidoI", &R::GetImpostoDevidoI, 6606.78},
        {"ImpostoRetidoFonteTitular", &R::GetImpostoRetidoFonteTitular, 2000},
        {"ImpostoRetidoFontePJDependentes", &R::GetImpostoRetidoFontePJDependentes, 300},
        {"CarneLeao", &R::GetCarneLeao, 60},
        {"ImpostoComplementar", &R::GetImpostoComplementar, 40},
        {"ImpostoPagoExteriorDedutivel", &R::GetImpostoPagoExteriorDedutivel, 300},
        {"ImpostoRetidoFonteLei", &R::GetImpostoRetidoFonteLei, 20},
        {"TotalIRFonteLei11033", &R::GetTotalIRFonteLei11033, 25},
        {"TotalImpostoPago", &R::GetTotalImpostoPago, 2720},
        {"SaldoImpostoPagar", &R::GetSaldoImpostoPagar, 3686.78},
        {"ImpostoRestituir", &R::GetImpostoRestituir, 0},
        {"ImpostoBensVariacaoCambial", &R::GetImpostoBensVariacaoCambial, 7},
        {"ImpostoEspecieVariacaoCambial", &R::GetImpostoEspecieVariacaoCambial, 12},
        {"ImpostoPagoGanhosCapital", &R::GetImpostoPagoGanhosCapital, 9},
        {"ImpostoPagoRendaVariavel", &R::GetImpostoPagoRendaVariavel, 20},
        {"BensAnoAnterior", &R::GetBensAnoAnterior, 1000},
        {"BensAnoAtual", &R::GetBensAnoAtual, 1500},
        {"DividasAnoAnterior", &R::GetDividasAnoAnterior, 200},
        {"DividasAnoAtual", &R::GetDividasAnoAtual, 100},
        {"DoacoesEleitorais", &R::GetDoacoesEleitorais, 50},
        {"ResultadoConjuge", &R::GetResultadoConjuge, 3000},
        // The rural 6000, the capital gains' 4 and the foreign currency's 16.
        {"TotalRendimentosIsentos", &R::GetTotalRendimentosIsentos, 6020},
        // The capital gains' 8, the foreign currency's 32 and the fund worksheet's 280.
        {"TotalRendimentosExclusivos", &R::GetTotalRendimentosExclusivos, 320},
    };
    for (const Linha &linha : linhas)
        EXPECT_DOUBLE_EQ((resumo.*linha.obter)(), linha.esperado) << linha.campo;
}

} // namespace
} // namespace zirk
