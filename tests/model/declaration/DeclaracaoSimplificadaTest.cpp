/*
 * Checks the simplified declaration from typed income to balance, pending issues and summaries.
 * The fixtures fill registries in memory and the declaration reads them when a computation is
 * called, so a test can change a record between two calls and see the result move. Expected
 * amounts are cut to cents, not rounded, and totals are tried against the largest value the
 * delivery file holds. The summary tests go through the controller, which puts the declaration's
 * figures into records that are then read back line by line.
 */
#include "common/model/ModeloMontado.h"
#include "common/model/TabelasDeTeste.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/TotaisDaEntrega.h"
#include "model/rural/CadastroResultadoAR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zirk {
namespace {

// A simplified declaration over registries in memory, every part empty, with its typed totals at hand.
struct SimplificadaMontada : teste::ModeloMontado<DeclaracaoSimplificada>
{
    // Gives the stored record itself, not a copy: a value set through it is what the declaration's
    // next computation reads, with no saving step between.
    RendImpostoPago &Demais() { return cadastros.repositorioRendImpostoPago->registro; }
};

class DeclaracaoSimplificadaTest : public ::testing::Test, protected SimplificadaMontada
{
protected:
    teste::TabelasDeTeste tabelas;
};

// Worked out by hand: the discount, the base, the table's tax, the balance and its quotas.
TEST_F(DeclaracaoSimplificadaTest, CenariosDoDescontoAteOSaldo)
{
    struct Caso
    {
        double rendimentos, retido;
        double desconto, base, imposto, saldo;
        int quotas;
        double quota;
    };
    // First row traced: the discount is 20 % of 30000 = 6000, the base 24000, the tax 24000 x 15 %
    // - 2248.87 = 1351.13, and 500 withheld leaves 851.13. In 8 quotas that is 106.391, cut to
    // 106.39. The row with 10000 withheld ends in a refund, which has no quotas and a quota value
    // of 0.
    const Caso casos[] = {
        {30000, 500, 6000, 24000, 1351.13, 851.13, 8, 106.39},
        {50000, 0, 10000, 40000, 5006.27, 5006.27, 8, 625.78},
        {55836, 0, 11167.20, 44668.80, 6290.19, 6290.19, 8, 786.27}, // the discount reaches its cap
        {60000, 10000, 11167.20, 48832.80, 7435.29, -2564.71, 0, 0},
        {14992.32, 0, 2998.46, 11993.86, 0, 0, 0, 0},
        {123.456, 0, 24.69, 98.76, 0, 0, 0, 0}, // 20 % of the cut income, cut
    };
    for (const Caso &c : casos) {
        // RendaPJ adds income to what is already there, so each row needs its own declaration.
        SimplificadaMontada m;
        m.RendaPJ(c.rendimentos, c.retido);
        DeclaracaoSimplificada &d = m.declaracao;
        EXPECT_DOUBLE_EQ(d.CalcularTotalDeducoes(), c.desconto) << c.rendimentos;
        EXPECT_DOUBLE_EQ(d.CalcularBaseCalculo(), c.base) << c.rendimentos;
        EXPECT_DOUBLE_EQ(d.CalcularImpostoDevido(), c.imposto) << c.rendimentos;
        EXPECT_DOUBLE_EQ(d.CalcularSaldoImposto(), c.saldo) << c.rendimentos;
        EXPECT_EQ(d.CalcularMaximoQuotas(), c.quotas) << c.rendimentos;
        // The value of a quota depends on the number chosen, so the choice comes first. A new
        // declaration starts with one quota, and its value would then be the whole balance.
        d.SetNumeroQuotas(c.quotas);
        EXPECT_DOUBLE_EQ(d.CalcularValorQuota(), c.quota) << c.rendimentos;
    }
}

TEST_F(DeclaracaoSimplificadaTest, RendimentosEImpostoPagoDosTotaisDigitados)
{
    RendaPJ(20000, 300);
    // The third argument marks income of the dependents. Its 5000 and the 50 withheld are added to
    // the taxpayer's in the totals below.
    RendaPJ(5000, 50, true);
    Demais().SetRendTribPFImpPago(1000);
    Demais().SetRendTribPFImpPagoDependentes(500);
    Demais().SetImpComplementarPFImpPago(40);
    Demais().SetImpComplementarPFImpPagoDependentes(10);
    Demais().SetImpRendFonteTit(7);
    Demais().SetImpRendFonteDep(3);
    declaracao.Cadastro<CadastroResultadoAR>()
        .Recuperar(declaracao.GetIdDeclaracao(), false)
        ->SetPrejuizoExercicioAnterior(500);
    EXPECT_DOUBLE_EQ(declaracao.CalcularRendTribPF(), 1500);
    // 20000 + 5000 + 1500 = 26500. The rural loss of 500 is not taken off, which would give 26000.
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalRendimentosTributaveis(), 26500) << "a rural loss counts as 0";
    EXPECT_DOUBLE_EQ(declaracao.CalcularCarneLeao(), 50);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoRetidoFonte(), 350);
    EXPECT_DOUBLE_EQ(declaracao.ObterImpRendFonteLei(), 10);
    // Three parts make the total: 350 withheld, 50 paid during the year and 10 from the typed
    // source tax.
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalImpostoPago(), 410);

    // The typed 7 + 3 and the shares' own tax meet in one total: 10 + 5 = 15. A plain sum with the
    // -2 would give 13.
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetImpostoRendaFonte(5);
    cadastros.participacoes->Adicionar(std::move(participacao));
    auto negativa = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    negativa->SetImpostoRendaFonte(-2);
    cadastros.participacoes->Adicionar(std::move(negativa));
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalIRFonteLei11033(), 15) << "a negative share counts as none";

    // A repository that does not open makes the total 0 instead of raising an error, even though
    // the record still holds 40 and 10.
    cadastros.repositorioRendImpostoPago->podeAbrir = false;
    EXPECT_DOUBLE_EQ(declaracao.CalcularCarneLeao(), 0) << "the files cannot be opened";
}

TEST_F(DeclaracaoSimplificadaTest, IsentosEExclusivosComOsTransportes)
{
    Demais().SetLucrosDividendos(100);
    Demais().SetRendTribIsenNTribPFImpPago(200);
    Demais().SetLucrosDividendosDependentes(10);
    Demais().SetRendTribIsenNTribDependentes(20);
    Demais().SetRendTribExclPFImpPago(300);
    Demais().SetRendTribExcl13Titular(400);
    Demais().SetRendTribExcl13Dependentes(30);
    Demais().SetRendTribExclDependentes(40);
    // The transported amounts are distinct powers of two, so a sum shows which parts went into it:
    // 23 is 1 + 2 + 4 + 16 and 104 is 8 + 32 + 64. One part missing or counted twice would give
    // another number.
    auto &ganhos = cadastros.transportesGanhosCapital;
    ganhos.SetTotalUnicoImovel(1);
    ganhos.SetTotalReducao(2);
    ganhos.SetTotalPequenoValor(4);
    ganhos.SetTotalExclusivo(8);
    auto &cambial = cadastros.repositorioVariacaoCambial->transportes;
    cambial.SetIsentoBens(16);
    cambial.SetExclusivoBens(32);
    cambial.SetExclusivoEspecie(64);

    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalIsentosTransporte(), 23);
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalExclusivosTransporte(), 104);
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalRendimentosIsentos(), 330 + 23);
    EXPECT_DOUBLE_EQ(declaracao.CalcularTotalRendimentosExclusivos(), 770 + 104);
    // The taxpayer's own figures leave out the dependents but take the whole transport: 100 + 200
    // + 23 = 323, and 300 + 400 + 104 = 804.
    EXPECT_DOUBLE_EQ(declaracao.ObterIsentosTitularComTransporte(), 323);
    EXPECT_DOUBLE_EQ(declaracao.ObterExclusivosTitularComTransporte(), 804);
}

TEST_F(DeclaracaoSimplificadaTest, ObrigatoriedadeEstritamenteAcimaDosLimites)
{
    // The limit itself does not oblige; one cent more does. The limit is the same amount up to
    // which the annual table gives no tax.
    for (auto [rendimentos, obrigada] : {std::pair {14992.32, false}, std::pair {14992.33, true}}) {
        SimplificadaMontada m;
        m.RendaPJ(rendimentos);
        EXPECT_EQ(m.declaracao.VerificarObrigatoriedade(), obrigada) << rendimentos;
    }
    SimplificadaMontada isentos;
    // Exempt income alone obliges too, with no taxable income at all.
    isentos.Demais().SetRendTribIsenNTribPFImpPago(40000.01);
    EXPECT_TRUE(isentos.declaracao.VerificarObrigatoriedade());
    EXPECT_THROW(declaracao.CalcularRendimentosMenosDeducoes(), EAbstractError) << "complete model only";
}

TEST_F(DeclaracaoSimplificadaTest, PendenciasDoImpostoPago)
{
    Demais().SetImpRendFonteTit(100);
    ListaPendencias lista;
    declaracao.VerificarPendencias(lista);
    // The declaration is otherwise empty and may have other issues, so the test looks for this one
    // anywhere in the list instead of comparing the whole list.
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [](const Pendencia &p) {
        return p.Ficha == RendImpostoPago::FichaTitular
            && p.Mensagem == "Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido";
    }));
}

// Values that each fit the delivery file whose total does not: an error of the pending check on the
// summary sheet, not a refusal when writing.
TEST_F(DeclaracaoSimplificadaTest, TotalGrandeDemaisParaOArquivoEPendencia)
{
    // Runs the whole check again at each call, so the same lambda serves before and after the
    // total grows.
    const auto doTotal = [&] {
        return PendenciasOnde([](const Pendencia &p) { return p.Campo == "Total do imposto pago"; });
    };
    Demais().SetImpComplementarPFImpPago(99999999999.0);
    EXPECT_TRUE(doTotal().empty());
    RendaPJ(1000, 1);
    const std::vector<Pendencia> achadas = doTotal();
    // Stops the test when the count is wrong, because the lines below index the first element.
    ASSERT_EQ(achadas.size(), 1u);
    EXPECT_TRUE(achadas[0].Erro);
    EXPECT_EQ(achadas[0].Ficha, "Resumo da Declaração");
    EXPECT_EQ(achadas[0].Mensagem,
              "Total do imposto pago excede o maior valor que o arquivo da declaração comporta "
              "(99.999.999.999,99)");
}

// An item of the largest value the file holds in one of its fields, added to a list of the declaration.
template<class Repositorio, class Item>
std::function<void(SimplificadaMontada &)>
ItemMaior(std::shared_ptr<Repositorio> teste::CadastrosEmMemoria::*lista, void (Item::*valor)(double))
{
    // The pointers to members choose the list and the field, so one template serves each row of
    // the table below. The item is made inside the returned function: calling it twice adds two
    // separate items, not the same one again.
    return [lista, valor](SimplificadaMontada &m) {
        auto item = std::make_unique<Item>();
        ((*item).*valor)(99999999999.99);
        (m.cadastros.*lista)->Adicionar(m.id, std::move(item));
    };
}

// The totals of the lists are the lists' own: two items of the largest value each make a total the file
// cannot hold, told on the list's sheet by its name before the writing refuses it.
TEST_F(DeclaracaoSimplificadaTest, TotalDeUmaListaGrandeDemaisEPendenciaDaFichaDaLista)
{
    using C = teste::CadastrosEmMemoria;
    struct Caso
    {
        const char *campo;
        const char *ficha;
        std::function<void(SimplificadaMontada &)> incluir;
    };
    // Each setter fills a single field of the item, so a row raises its own total and leaves the
    // other year's alone.
    const Caso casos[] = {
        {"Total dos bens e direitos em 31/12/2005", Bem::Ficha,
         ItemMaior(&C::repositorioBens, &Bem::SetValorAnoAnterior)},
        {"Total dos bens e direitos em 31/12/2006", Bem::Ficha,
         ItemMaior(&C::repositorioBens, &Bem::SetValorAnoAtual)},
        {"Total das dívidas e ônus reais em 31/12/2005", Divida::Ficha,
         ItemMaior(&C::repositorioDividas, &Divida::SetValorAnoAnterior)},
        {"Total das dívidas e ônus reais em 31/12/2006", Divida::Ficha,
         ItemMaior(&C::repositorioDividas, &Divida::SetValorAnoAtual)},
        {"Total das doações", Eleicao::Ficha, ItemMaior(&C::repositorioEleicoes, &Eleicao::SetValorDoacao)},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.campo);
        SimplificadaMontada m;
        // Picks issues by the exact field name. The bare items have other fields empty, and issues
        // about those must not disturb the count.
        const auto doTotal = [&] {
            return m.PendenciasOnde([&](const Pendencia &p) { return p.Campo == caso.campo; });
        };
        caso.incluir(m);
        EXPECT_TRUE(doTotal().empty());
        caso.incluir(m);
        const std::vector<Pendencia> achadas = doTotal();
        ASSERT_EQ(achadas.size(), 1u);
        EXPECT_TRUE(achadas[0].Erro);
        EXPECT_EQ(achadas[0].Ficha, caso.ficha);
        EXPECT_EQ(achadas[0].Mensagem,
                  std::string(caso.campo)
                      + " excede o maior valor que o arquivo da declaração comporta (99.999.999.999,99)");
    }
}

// The totals of one capital-gains asset that its months add up, as the capital-gains program's import sets
// them (two months of the largest value each give 199.999.999.999,98), are told as the other totals are:
// an error of the asset's sheet, on its item, naming the total, before the writing refuses it.
TEST_F(DeclaracaoSimplificadaTest, TotalDosMesesDeUmBemDeGanhoDeCapitalGrandeDemaisEPendenciaDaFichaDoBem)
{
    constexpr double DoisMeses = 199999999999.98;
    // Filters by sheet and not by field, so an unexpected issue on the asset's sheet would also
    // break the counts below.
    const auto pendenciasDoTotal = [&](const std::string &ficha) {
        ListaPendencias lista;
        declaracao.VerificarPendencias(lista);
        std::vector<Pendencia> achadas;
        std::copy_if(lista.begin(), lista.end(), std::back_inserter(achadas),
                     [&](const Pendencia &p) { return p.Ficha == ficha; });
        return achadas;
    };
    auto imovel = std::make_unique<BemImovelGanhoCapital>();
    imovel->SetNumeroItem(3);
    imovel->SetTotalRecebidoPrazo(99999999999.99);
    // The reference is taken before the pointer is moved away. The asset itself stays where it is
    // inside the list, so the test can raise its total later without adding another one.
    BemImovelGanhoCapital &guardado = *imovel;
    cadastros.bensImoveis->Adicionar(std::move(imovel));
    EXPECT_TRUE(pendenciasDoTotal(BemImovelGanhoCapital::Ficha).empty());

    guardado.SetTotalRecebidoPrazo(DoisMeses);
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetNumeroItem(1);
    // A negative total takes as much room in the file, so it must be told as well. The sign is the
    // only thing that sets it apart from the other amounts here.
    participacao->SetImpostoRendaFonte(-DoisMeses);
    participacao->SetImpostoAposComp(DoisMeses);
    cadastros.participacoes->Adicionar(std::move(participacao));
    auto movel = std::make_unique<BemMovelGanhoCapital>();
    movel->SetNumeroItem(2);
    movel->SetImpostoAposComp(DoisMeses);
    cadastros.bensMoveis->Adicionar(std::move(movel));

    const std::string recebido = "Total do valor recebido a prazo do bem";
    const std::string fonte = "Total do imposto de renda na fonte do bem (Lei nº 11.033/2004)";
    const std::string aposCompensacao = "Total do imposto devido após compensação do bem";
    struct Caso
    {
        const char *ficha;
        std::vector<std::string> campos;
        int item;
    };
    // The item numbers differ from one asset to the next, so an issue tied to the wrong asset is
    // noticed. The share has two totals too large, expected with the source tax before the tax
    // after compensation.
    const Caso casos[] = {{BemImovelGanhoCapital::Ficha, {recebido}, 3},
                          {BemMovelGanhoCapital::Ficha, {aposCompensacao}, 2},
                          {BemParticipacaoSocietariaGanhoCapital::Ficha, {fonte, aposCompensacao}, 1}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ficha);
        const std::vector<Pendencia> achadas = pendenciasDoTotal(caso.ficha);
        // The loop indexes caso.campos by the position in achadas, so the sizes must match before
        // it starts.
        ASSERT_EQ(achadas.size(), caso.campos.size());
        for (std::size_t i = 0; i < achadas.size(); ++i) {
            EXPECT_TRUE(achadas[i].Erro);
            EXPECT_EQ(achadas[i].Campo, caso.campos[i]);
            EXPECT_EQ(achadas[i].Item, caso.item);
            EXPECT_EQ(achadas[i].Mensagem, TotaisDaEntrega::Excede(caso.campos[i]));
        }
    }
}

// ---- the summaries

// Every value of the simplified summary, for a declaration that fills them all.
TEST_F(DeclaracaoSimplificadaTest, ResumoSimplesETransporte)
{
    // The amounts of taxpayer and dependents differ, so a summary line that took the wrong
    // person's figure would fail.
    RendaPJ(30000, 500);
    RendaPJ(1000, 20, true);
    Demais().SetRendTribPFImpPago(200);
    Demais().SetImpComplementarPFImpPago(30);
    Demais().SetImpRendFonteTit(10);
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    // This 5 enters the total of the source tax, 10 + 5 = 15, but not the tax paid: the balance is
    // 1735.13 - 560 = 1175.13 and counts the typed 10 alone.
    participacao->SetImpostoRendaFonte(5);
    cadastros.participacoes->Adicionar(std::move(participacao));
    cadastros.transportesGanhosCapital.SetTotalExclusivo(8);
    cadastros.repositorioVariacaoCambial->transportes.SetIsentoBens(16);
    // The 12 has a line of its own in the summary and does not change the balance.
    cadastros.repositorioVariacaoCambial->transportes.SetImpostoEspecie(12);
    // Brasil: result I of 8000, taxable 2000 (20 % of the gross revenue), 6000 exempt.
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetReceitaBrutaMensal(10000);
    // The result is 10000 - 2000 = 8000. The taxable 2000 joins the taxable income, and the exempt
    // 6000 plus the 16 above make 6016.
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetDespesaCusteioInvestimento(2000);
    auto doacao = std::make_unique<Eleicao>();
    doacao->SetValorDoacao(50);
    cadastros.repositorioEleicoes->Adicionar(id, std::move(doacao));
    teste::ControladorDaDeclaracao c(declaracao);

    CalculosResumoSimples resumo(id);
    c.controlador.CalcularResumoSimples(resumo);
    // Each line pairs a getter with its expected value, and the name is there to tell which getter
    // failed. A new field of the summary needs a row here to be tested.
    struct Linha
    {
        const char *campo;
        double (CalculosResumoSimples::*obter)() const;
        double esperado;
    };
    using R = CalculosResumoSimples;
    // Taxable 33200, discount 6640, base 26560: cut(3984 - 2248.87) = 1735.13; paid 30 + 500 + 20 + 10.
    const Linha linhas[] = {
        {"RendPJTitular", &R::GetRendPJTitular, 30000},
        {"RendPJDependentes", &R::GetRendPJDependentes, 1000},
        {"RendPF", &R::GetRendPF, 200},
        {"ResultadoAtividadeRural", &R::GetResultadoAtividadeRural, 2000},
        {"TotalRendimentosTributaveis", &R::GetTotalRendimentosTributaveis, 33200},
        {"DescontoSimplificado", &R::GetDescontoSimplificado, 6640},
        {"BaseCalculo", &R::GetBaseCalculo, 26560},
        {"ImpostoDevido", &R::GetImpostoDevido, 1735.13},
        {"ImpostoRetidoFonteTitular", &R::GetImpostoRetidoFonteTitular, 500},
        {"ImpostoRetidoFonteDependentes", &R::GetImpostoRetidoFonteDependentes, 20},
        {"CarneLeao", &R::GetCarneLeao, 30},
        {"ImpostoRetidoFonteLei", &R::GetImpostoRetidoFonteLei, 10},
        {"TotalIRFonteLei11033", &R::GetTotalIRFonteLei11033, 15},
        {"SaldoImpostoPagar", &R::GetSaldoImpostoPagar, 1175.13},
        {"ImpostoRestituir", &R::GetImpostoRestituir, 0},
        {"ImpostoEspecieVariacaoCambial", &R::GetImpostoEspecieVariacaoCambial, 12},
        {"TotalRendimentosIsentos", &R::GetTotalRendimentosIsentos, 6016},
        {"TotalRendimentosExclusivos", &R::GetTotalRendimentosExclusivos, 8},
        {"DoacoesEleitorais", &R::GetDoacoesEleitorais, 50},
    };
    for (const Linha &linha : linhas)
        EXPECT_DOUBLE_EQ((resumo.*linha.obter)(), linha.esperado) << linha.campo;

    // The controller leaves the complete record as it was created when the declaration is
    // simplified, so its base is still 0. The call itself must not fail.
    CalculosResumoCompleta completa(id);
    c.controlador.CalcularResumoCompleta(completa);
    EXPECT_EQ(completa.GetBaseCalculo(), 0) << "a simplified declaration has no complete summary";
}

// Every line of the transport record, for a declaration whose demonstratives fill them all.
TEST_F(DeclaracaoSimplificadaTest, TransporteLinhaPorLinha)
{
    // Powers of two again: the exempt gains are 1 + 2 + 4 = 7, and the 8 stands alone as
    // exclusive.
    auto &ganhos = cadastros.transportesGanhosCapital;
    ganhos.SetTotalUnicoImovel(1);
    ganhos.SetTotalReducao(2);
    ganhos.SetTotalPequenoValor(4);
    ganhos.SetTotalExclusivo(8);
    auto &cambial = cadastros.repositorioVariacaoCambial->transportes;
    cambial.SetIsentoBens(16);
    cambial.SetExclusivoBens(32);
    cambial.SetExclusivoEspecie(64);
    // A common-market gain of 1000 in March, nothing paid; the fund worksheet 300 less 20 paid.
    cadastros.repositorioRendaVariavel->Linha(id, 3).GetGCComuns().SetMercVistaAcoes(1000);
    // The two sources meet in one line: 1000 + (300 - 20) = 1280.
    cadastros.repositorioPlanilha->Linha(id, 5).SetBaseCalculoImposto(300);
    cadastros.repositorioPlanilha->Linha(id, 5).SetImpostoPago(20);
    // Brasil: result I of 8000; 20 % of the gross revenue, 2000, is the smaller taxable result.
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetReceitaBrutaMensal(10000);
    cadastros.receitasAR.BuscarPorChave(id, 1)->SetDespesaCusteioInvestimento(2000);
    teste::ControladorDaDeclaracao c(declaracao);
    CalculosTransporte transporte(id);
    c.controlador.CalcularTransporte(transporte);

    struct Linha
    {
        const char *campo;
        double (CalculosTransporte::*obter)() const;
        double esperado;
    };
    using T = CalculosTransporte;
    // The subtotals follow from the lines above them: 6000 + 7 + 16 = 6023 exempt, and 8 + 32 + 64
    // + 1280 = 1384 exclusive.
    const Linha linhas[] = {
        {"ResultadoTributavelAR", &T::GetResultadoTributavelAR, 2000},
        {"IsentoAtividadeRural", &T::GetIsentoAtividadeRural, 6000},
        {"IsentoGanhosCapital", &T::GetIsentoGanhosCapital, 7},
        {"IsentoVariacaoCambial", &T::GetIsentoVariacaoCambial, 16},
        {"SubtotalIsentos", &T::GetSubtotalIsentos, 6023},
        {"ExclusivoGanhosCapital", &T::GetExclusivoGanhosCapital, 8},
        {"ExclusivoBensVariacaoCambial", &T::GetExclusivoBensVariacaoCambial, 32},
        {"ExclusivoEspecieVariacaoCambial", &T::GetExclusivoEspecieVariacaoCambial, 64},
        {"GanhosLiquidosRendaVariavel", &T::GetGanhosLiquidosRendaVariavel, 1280},
        {"SubtotalExclusivos", &T::GetSubtotalExclusivos, 1384},
    };
    for (const Linha &linha : linhas)
        EXPECT_DOUBLE_EQ((transporte.*linha.obter)(), linha.esperado) << linha.campo;
}

TEST_F(DeclaracaoSimplificadaTest, RestituicaoNoResumo)
{
    // 1000 withheld against a tax of 151.13 gives 848.87 back. The summary puts a refund in its
    // own field and leaves the balance to pay at 0, not negative.
    RendaPJ(20000, 1000);
    teste::ControladorDaDeclaracao c(declaracao);
    CalculosResumoSimples resumo(id);
    c.controlador.CalcularResumoSimples(resumo);
    // base 16000: cut(2400 - 2248.87) = 151.13
    EXPECT_DOUBLE_EQ(resumo.GetImpostoRestituir(), 848.87);
    EXPECT_DOUBLE_EQ(resumo.GetSaldoImpostoPagar(), 0);
}

} // namespace
} // namespace zirk
