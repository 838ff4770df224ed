/*
 * Tests the variable-income sheet from the bottom up: the gains and losses of the thirteen
 * markets, then one month, then the collection of twelve months, and last the registry that
 * computes tax over the year. The registry tests write input rows into an in-memory repository and
 * compare every computed monthly value with an expected record. Losses and unused withholding pass
 * from one month to the next, so the result for a month depends on the months before it. The
 * scenarios therefore fill in several months and ask about a later one.
 */
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "model/variableincome/CadastroRendaVariavel.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirk {
namespace {

using Mercado = GanhosLiquidosPerdas::Mercado;

// Both texts are compared whole, in the collected issues and in the thrown exception, so a change
// of wording in the model breaks these tests.
constexpr const char *Fracionario = "Parte fracionária com mais de dois dígitos";
constexpr const char *Excede = "Valor informado excede o tamanho do campo";

// The market suffixes of the labels, in the order of the sheet.
const std::vector<std::string> SufixosMercados {
    "Mercado à Vista - Ações",
    "Mercado à Vista - Ouro",
    "Mercado à vista - Ouro At. Fin. Fora Bolsa",
    "Mercado de Opções - Ações",
    "Mercado de Opções - Ouro",
    "Mercado de Opções - Fora de bolsa",
    "Mercado de Opções - Outros",
    "Mercado Futuro - Dólar dos EUA",
    "Mercado Futuro - Índices",
    "Mercado Futuro - Juros",
    "Mercado Futuro - Outros",
    "Mercado a Termo - Ações/Ouro",
    "Mercado a Termo - Outros",
};

// An issue as (sheet, field, message); every one of this sheet is an error.
struct Item
{
    std::string ficha, campo, mensagem;
    // Lets whole vectors of issues be compared with one EXPECT_EQ, which checks order and count as
    // well as content.
    bool operator==(const Item &) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print readable issues
// when a comparison fails.
std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << "[" << i.ficha << "] [" << i.campo << "] " << i.mensagem;
}

// Reduces the issues to the three texts the tests compare. The error flag and the item number are
// checked on the way with non-fatal expectations, so a wrong one is reported and the list is still
// returned in full.
std::vector<Item> Itens(const ListaPendencias &lista, int item)
{
    std::vector<Item> r;
    for (const auto &p : lista) {
        EXPECT_TRUE(p.Erro);
        EXPECT_EQ(p.Item, item);
        r.push_back({p.Ficha, p.Campo, p.Mensagem});
    }
    return r;
}

TEST(GanhosLiquidosPerdas, CadaMercadoNoSeuCampoETotal)
{
    using G = GanhosLiquidosPerdas;
    // The order must follow the Mercado values, because the loop below casts the position in this
    // list to a Mercado. A getter paired with the wrong setter, or a pair out of place, makes the
    // test fail.
    const std::vector<std::pair<double (G::*)() const, void (G::*)(double)>> campos {
        {&G::GetMercVistaAcoes, &G::SetMercVistaAcoes},
        {&G::GetMercVistaOuro, &G::SetMercVistaOuro},
        {&G::GetMercVistaOuroFora, &G::SetMercVistaOuroFora},
        {&G::GetMercOpcoesAcoes, &G::SetMercOpcoesAcoes},
        {&G::GetMercOpcoesOuro, &G::SetMercOpcoesOuro},
        {&G::GetMercOpcoesForaBolsa, &G::SetMercOpcoesForaBolsa},
        {&G::GetMercOpcoesOutros, &G::SetMercOpcoesOutros},
        {&G::GetMercFuturoDolarEUA, &G::SetMercFuturoDolarEUA},
        {&G::GetMercFuturoIndices, &G::SetMercFuturoIndices},
        {&G::GetMercFuturoJuros, &G::SetMercFuturoJuros},
        {&G::GetMercFuturoOutros, &G::SetMercFuturoOutros},
        {&G::GetMercTermoAcoesOuro, &G::SetMercTermoAcoesOuro},
        {&G::GetMercTermoOutros, &G::SetMercTermoOutros},
    };
    // Stops the test when a market is added to the model without its pair here; otherwise the new
    // one would go untested.
    ASSERT_EQ(campos.size(), size_t(G::QuantidadeMercados));
    G ganhos;
    EXPECT_EQ(ganhos.CalcularTotal(), 0);
    EXPECT_FALSE(ganhos.TemValores());
    // Every market gets a different number, so two markets sharing one field cannot go unnoticed.
    for (size_t i = 0; i < campos.size(); ++i) {
        (ganhos.*campos[i].second)(i + 1);
        EXPECT_EQ(ganhos.GetValor(Mercado(i)), i + 1) << "market " << i;
        EXPECT_EQ((ganhos.*campos[i].first)(), i + 1);
    }
    EXPECT_EQ(ganhos.CalcularTotal(), 91); // 1 + 2 + ... + 13
    ganhos.SetMercVistaAcoes(-92); // a loss counts with its sign
    // The first market goes from 1 to -92, so the total is 91 - 1 - 92 = -2.
    EXPECT_EQ(ganhos.CalcularTotal(), -2);
    EXPECT_TRUE(ganhos.TemValores());
}

TEST(GanhosLiquidosPerdas, UmaPendenciaPorValorComORotuloDaOperacao)
{
    // Only the title "Operações Comuns" keeps its own words; any other title is day trade.
    for (const std::string titulo : {"Operações Comuns", "Operações Day-Trade", "outro"}) {
        const std::string prefixo
            = titulo == "Operações Comuns" ? "Operações Comuns - " : "Operações Day-Trade - ";
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::QuantidadeMercados; ++mercado) {
            GanhosLiquidosPerdas ganhos;
            // Three decimals break the fraction rule while the size stays well within the limit,
            // so exactly one issue is expected. The negative sign must not hide the extra digit.
            ganhos.SetValor(Mercado(mercado), -12.345);
            ListaPendencias lista;
            ganhos.Validar(lista, 7, titulo);
            EXPECT_EQ(
                Itens(lista, 7),
                (std::vector<Item> {{"Renda Variável", prefixo + SufixosMercados[mercado], Fracionario}}))
                << titulo << " " << mercado;
        }
    }
}

// Pins the limits from both sides: eleven whole digits with two decimals pass, and the next cent
// up in size is refused. Validar collects its findings in the list, while ValidarValor reports the
// same problem by throwing.
TEST(GanhosLiquidosPerdas, ValoresAceitosERecusados)
{
    GanhosLiquidosPerdas ganhos;
    ganhos.SetMercVistaAcoes(-99999999999.99); // a loss is normal
    // 0.1 has no exact binary form, so the fraction check must tolerate the tiny difference and
    // not see extra digits.
    ganhos.SetMercTermoOutros(0.1);
    ListaPendencias lista;
    ganhos.Validar(lista, 1, "Operações Comuns");
    EXPECT_TRUE(lista.empty());
    // One cent above 99999999999.99 in size, the first amount that no longer fits.
    ganhos.SetMercVistaOuro(100000000000.0);
    ganhos.SetMercFuturoJuros(1.001);
    // The list is still empty at this point, so both issues come from this second call.
    ganhos.Validar(lista, 1, "Operações Comuns");
    EXPECT_EQ(Itens(lista, 1),
              (std::vector<Item> {
                  {"Renda Variável", "Operações Comuns - Mercado à Vista - Ouro", Excede},
                  {"Renda Variável", "Operações Comuns - Mercado Futuro - Juros", Fracionario},
              }));
    try {
        GanhosLiquidosPerdas::ValidarValor(1.001);
        // Reached only if nothing was thrown; without it the test would pass when the value is
        // accepted.
        ADD_FAILURE() << "accepted";
    } catch (const EErroZirk &e) {
        EXPECT_STREQ(e.what(), Fracionario);
    }
}

// Each checked field holds one bad value, so the expected list fixes the order of the checks as
// well as their labels. The negative results are filed under the sheet of their own operation,
// while the market values are filed under "Renda Variável" with the operation only in the label.
TEST(RendaVariavel, ChecagensNaOrdemComSuasFichas)
{
    RendaVariavel mes(4);
    mes.SetIRFonteDayTradeMes(0.001);
    mes.SetImpostoPago(1e12);
    // The month is April, and the earlier negative result is still validated, although TemValores
    // counts it only in January.
    mes.SetResultNegAteMesAnteriorOpComuns(0.005);
    mes.SetResultNegAteMesAnteriorOpDayTrade(-0.009);
    mes.GetGCComuns().SetMercTermoOutros(0.001);
    mes.GetGCDayTrade().SetMercVistaAcoes(0.001);
    mes.SetImpostoRendaFonteLei(0.001); // not checked
    mes.SetIRFonteDayTradeAnteriorJaneiro(0.001); // not checked
    ListaPendencias lista;
    mes.Validar(lista, 4);
    EXPECT_EQ(
        Itens(lista, 4),
        (std::vector<Item> {
            {"Renda Variável", "IR Fonte de Day-Trade no Mês", Fracionario},
            {"Renda Variável", "Imposto Pago", Excede},
            {"Operações Comuns", "Operações Comuns - Resultado Negativo até Mês Anterior", Fracionario},
            {"Operações Day-Trade", "Operações Day-Trade - Resultado Negativo até Mês Anterior", Fracionario},
            {"Renda Variável", "Operações Comuns - Mercado a Termo - Outros", Fracionario},
            {"Renda Variável", "Operações Day-Trade - Mercado à Vista - Ações", Fracionario},
        }));
}

TEST(RendaVariavel, NovoMesESetters)
{
    RendaVariavel mes(5);
    EXPECT_EQ(mes.GetMes(), 5);
    EXPECT_EQ(mes.GetIRFonteDayTradeAnteriorJaneiro(), 0);
    EXPECT_EQ(mes.GetGCComuns().CalcularTotal(), 0);
    EXPECT_EQ(mes.GetGCDayTrade().CalcularTotal(), 0);
    GanhosLiquidosPerdas ganhos;
    ganhos.SetMercOpcoesOuro(3.5);
    mes.SetGCDayTrade(ganhos);
    ganhos.SetMercOpcoesOuro(1); // the month keeps its own copy
    EXPECT_EQ(mes.GetGCDayTrade().GetMercOpcoesOuro(), 3.5);
    // The two sets of markets are separate: replacing the day-trade one leaves the common one at
    // zero.
    EXPECT_EQ(mes.GetGCComuns().GetMercOpcoesOuro(), 0);
}

// Decides whether a month counts as filled in. Negative results brought from before count in
// January only, since later months have theirs computed. The tax of the law and the withholding
// from before January do not count alone, even in January. A negative amount counts like a
// positive one, as the payment of -5 shows.
TEST(RendaVariavel, TemValores)
{
    struct Caso
    {
        const char *nome;
        int mes;
        // A plain function pointer: the lambdas in the table convert to it only because they
        // capture nothing.
        void (*preencher)(RendaVariavel &);
        bool esperado;
    };
    const Caso casos[] = {
        {"novo", 1, [](RendaVariavel &) {}, false},
        {"só imposto da lei", 1, [](RendaVariavel &m) { m.SetImpostoRendaFonteLei(5); }, false},
        {"só retenção anterior a janeiro", 1,
         [](RendaVariavel &m) { m.SetIRFonteDayTradeAnteriorJaneiro(5); }, false},
        {"IR fonte day trade", 6, [](RendaVariavel &m) { m.SetIRFonteDayTradeMes(5); }, true},
        {"imposto pago", 6, [](RendaVariavel &m) { m.SetImpostoPago(-5); }, true},
        {"negativo comum em janeiro", 1, [](RendaVariavel &m) { m.SetResultNegAteMesAnteriorOpComuns(5); },
         true},
        {"negativo day trade em janeiro", 1,
         [](RendaVariavel &m) { m.SetResultNegAteMesAnteriorOpDayTrade(5); }, true},
        {"negativo comum em fevereiro", 2, [](RendaVariavel &m) { m.SetResultNegAteMesAnteriorOpComuns(5); },
         false},
        {"negativo day trade em março", 3,
         [](RendaVariavel &m) { m.SetResultNegAteMesAnteriorOpDayTrade(5); }, false},
        {"operação comum", 9, [](RendaVariavel &m) { m.GetGCComuns().SetMercVistaAcoes(1); }, true},
        {"day trade", 12, [](RendaVariavel &m) { m.GetGCDayTrade().SetMercTermoOutros(-1); }, true},
    };
    for (const auto &caso : casos) {
        RendaVariavel mes(caso.mes);
        caso.preencher(mes);
        EXPECT_EQ(mes.TemValores(), caso.esperado) << caso.nome;
    }
}

// ---- the twelve months and the registry

using RepositorioMeses = teste::RepositorioIndiceFixoMemoria<FamiliaRendaVariavel>;

std::unique_ptr<RendaVariavel> MesComImpostoPago(int mes, double pago)
{
    auto m = std::make_unique<RendaVariavel>(mes);
    m->SetImpostoPago(pago);
    return m;
}

// Loads rows as a damaged or partial file might give them: months 0 and 14 do not exist, month 3
// comes twice and the others are absent. The collection must still hold exactly months 1 to 12,
// each in its own place.
TEST(ColecaoRendaVariavel, SempreOsDozeMesesNoLugarDoMes)
{
    RepositorioMeses repositorio;
    IdDeclaracao id("1");
    // The payments 1, 2, 3 and 4 differ, so the amount found later tells which row was kept: month
    // 3 must show 2, not 3.
    std::vector<std::unique_ptr<RendaVariavel>> lidos;
    lidos.push_back(MesComImpostoPago(0, 1));
    lidos.push_back(MesComImpostoPago(3, 2));
    lidos.push_back(MesComImpostoPago(3, 3));
    lidos.push_back(MesComImpostoPago(14, 4));
    repositorio.Carregar(id, std::move(lidos));

    auto meses = repositorio.Recuperar(id);
    ASSERT_EQ(meses->Quantidade(), 12);
    for (int mes = 1; mes <= 12; ++mes) {
        ASSERT_NE(meses->BuscarPorMes(mes), nullptr) << mes;
        EXPECT_EQ(meses->BuscarPorMes(mes)->GetMes(), mes);
        // The index starts at one here, so it equals the month number; 0 and 13 give null, as they
        // do in the search by month.
        EXPECT_EQ(meses->ObterPorIndice(mes), meses->BuscarPorMes(mes));
        EXPECT_EQ(meses->BuscarPorMes(mes)->GetImpostoPago(), mes == 3 ? 2 : 0) << "the first month 3 stays";
    }
    EXPECT_EQ(meses->BuscarPorMes(0), nullptr);
    EXPECT_EQ(meses->BuscarPorMes(13), nullptr);
    EXPECT_EQ(meses->ObterPorIndice(0), nullptr);
    EXPECT_EQ(meses->ObterPorIndice(13), nullptr);
    EXPECT_EQ(meses->Primeiro(), meses->BuscarPorMes(1));
    EXPECT_EQ(meses->Proximo(meses->BuscarPorMes(11)), meses->BuscarPorMes(12));
    EXPECT_FALSE(meses->TemProximo(meses->BuscarPorMes(12)));

    EXPECT_TRUE(meses->TemValores());
    // Month 3 held the only payment that was kept. Once it is cleared the collection is empty, so
    // the discarded rows left nothing behind that still counts.
    meses->BuscarPorMes(3)->SetImpostoPago(0);
    EXPECT_FALSE(meses->TemValores());
}

// What one month of the sheet holds; the common values go to two markets, the day-trade value to one.
struct Entrada
{
    int mes;
    double comuns = 0, comunsFuturo = 0, dayTrade = 0;
    // Balances from before the year. The registry uses them only when the row is January; the
    // scenarios store 999 in February to prove that they are ignored there.
    double negComuns = 0, negDayTrade = 0;
    // Withholding of the month, withholding left from before January (read in January only), tax
    // of the law, and tax paid.
    double irFonteMes = 0, irFonteAnteriorJaneiro = 0, lei = 0, pago = 0;
};

// Every monthly value of the registry for one month.
struct Mensal
{
    // Everything defaults to zero, so a scenario names only the amounts it expects and ConferirMes
    // still checks that the omitted ones are zero.
    double resultadoComuns = 0, negComuns = 0, baseComuns = 0, prejuizoComuns = 0, impostoComuns = 0;
    double resultadoDayTrade = 0, negDayTrade = 0, baseDayTrade = 0, prejuizoDayTrade = 0,
           impostoDayTrade = 0;
    double totalDevido = 0, irFonteAnteriores = 0, irFonteACompensar = 0, aPagar = 0, lei = 0;
};

class CadastroRendaVariavelTest : public ::testing::Test
{
protected:
    CadastroRendaVariavelTest()
        : repositorio(std::make_shared<RepositorioMeses>())
        , cadastro(repositorio)
    {
    }

    // Writes every field of each entry, defaults included. A second entry for the same month would
    // therefore replace the first and not add to it.
    void Preencher(const std::vector<Entrada> &entradas)
    {
        for (const Entrada &e : entradas) {
            RendaVariavel &m = repositorio->Linha(id, e.mes);
            m.GetGCComuns().SetMercVistaAcoes(e.comuns);
            // A second market for the common operations, so that a result read from one market
            // alone would be wrong: 600 + 400 must give 1000.
            m.GetGCComuns().SetMercFuturoIndices(e.comunsFuturo);
            m.GetGCDayTrade().SetMercOpcoesAcoes(e.dayTrade);
            m.SetResultNegAteMesAnteriorOpComuns(e.negComuns);
            m.SetResultNegAteMesAnteriorOpDayTrade(e.negDayTrade);
            m.SetIRFonteDayTradeMes(e.irFonteMes);
            m.SetIRFonteDayTradeAnteriorJaneiro(e.irFonteAnteriorJaneiro);
            m.SetImpostoRendaFonteLei(e.lei);
            m.SetImpostoPago(e.pago);
        }
    }

    // Asks the registry for each monthly value by a separate call and compares it with the
    // expected record. The comparisons are non-fatal, so one run shows all wrong values of the
    // month, which helps to find where a chain first went off.
    void ConferirMes(int mes, const Mensal &e)
    {
        SCOPED_TRACE("mês " + std::to_string(mes));
        auto &c = cadastro;
        constexpr auto comum = CadastroRendaVariavel::Mercado::Comuns;
        constexpr auto dayTrade = CadastroRendaVariavel::Mercado::DayTrade;
        const std::vector<std::tuple<const char *, double, double>> valores {
            {"resultado comum", c.CalcularResultadoMes(id, mes, comum), e.resultadoComuns},
            {"negativo comum", c.CalcularResultNegAteMesAnterior(id, mes, comum), e.negComuns},
            {"base comum", c.CalcularBaseCalculoMes(id, mes, comum), e.baseComuns},
            {"prejuízo comum", c.CalcularPrejuizoCompensarMes(id, mes, comum), e.prejuizoComuns},
            {"imposto comum", c.CalcularImpostoDevidoMes(id, mes, comum), e.impostoComuns},
            {"resultado day trade", c.CalcularResultadoMes(id, mes, dayTrade), e.resultadoDayTrade},
            {"negativo day trade", c.CalcularResultNegAteMesAnterior(id, mes, dayTrade), e.negDayTrade},
            {"base day trade", c.CalcularBaseCalculoMes(id, mes, dayTrade), e.baseDayTrade},
            {"prejuízo day trade", c.CalcularPrejuizoCompensarMes(id, mes, dayTrade), e.prejuizoDayTrade},
            {"imposto day trade", c.CalcularImpostoDevidoMes(id, mes, dayTrade), e.impostoDayTrade},
            {"imposto devido", c.CalcularTotalImpostoDevidoMes(id, mes), e.totalDevido},
            {"retenção anterior", c.CalcularIRFonteMesesAnterioresDayTrade(id, mes), e.irFonteAnteriores},
            {"retenção a compensar", c.CalcularIRFonteDayTradeACompensar(id, mes), e.irFonteACompensar},
            {"imposto a pagar", c.CalcularImpostoAPagarMes(id, mes), e.aPagar},
            {"imposto da lei", c.ObterImpostoRendaFonteLeiMes(id, mes), e.lei},
        };
        for (const auto &[nome, obtido, esperado] : valores)
            EXPECT_NEAR(obtido, esperado, 1e-9) << nome;
    }

    IdDeclaracao id {"12345678909"};
    // Declared before the registry, which is constructed from it.
    std::shared_ptr<RepositorioMeses> repositorio;
    CadastroRendaVariavel cadastro;
};

// Each scenario fills in a few months and checks one of them completely. Together they fix the tax
// rules: how losses reduce the base, how amounts are cut to cents, and how withholding is used and
// carried.
TEST_F(CadastroRendaVariavelTest, CenariosMensais)
{
    // A loss brought forward reduces the base by its size, whatever its typed sign: 1000 with 300
    // or -300 gives 700. A balance typed as -300 is not carried on, though: with a result of -100
    // neither January nor February shows a loss to offset.
    struct Caso
    {
        const char *nome;
        // Losses last until used up. January's -1000 less February's 300 leaves 700, March's 500
        // leaves 200, and April's 400 is then taxed on 200 only, which gives 30.
        std::vector<Entrada> meses;
        // The month asked about need not have an entry: February with nothing stored still
        // inherits the 200 lost in January.
        int mes;
        // Amounts are cut to cents at each step, never rounded. A result of 333.339 gives a base
        // of 333.33, and its tax of 49.9995 becomes 49.99. The result itself keeps all its digits.
        Mensal esperado;
    };
    // The expected taxes use 15% for common operations and 20% for day trade: 700 gives 105 and
    // 500 gives 100. Withholding and the tax of the law come off the amount to pay: 100 - 30 - 5 =
    // 65. With 150 withheld against 100, nothing is due and 50 moves on; February's tax of 20 then
    // leaves 30.
    const Caso casos[] = {
        {"janeiro comum com negativo anterior",
         {{.mes = 1, .comuns = 600, .comunsFuturo = 400, .negComuns = 300}},
         1,
         {.resultadoComuns = 1000,
          .negComuns = 300,
          .baseComuns = 700,
          .impostoComuns = 105,
          .totalDevido = 105,
          .aPagar = 105}},
        {"janeiro day trade negativo",
         {{.mes = 1, .dayTrade = -200}},
         1,
         {.resultadoDayTrade = -200, .prejuizoDayTrade = 200}},
        {"fevereiro herda o prejuízo sem nada gravado",
         {{.mes = 1, .dayTrade = -200}},
         2,
         {.negDayTrade = 200, .prejuizoDayTrade = 200}},
        {"negativo digitado com sinal entra pelo tamanho na base",
         {{.mes = 1, .comuns = 1000, .negComuns = -300}},
         1,
         {.resultadoComuns = 1000,
          .negComuns = -300,
          .baseComuns = 700,
          .impostoComuns = 105,
          .totalDevido = 105,
          .aPagar = 105}},
        {"negativo digitado com sinal não segue adiante",
         {{.mes = 1, .comuns = -100, .negComuns = -300}},
         1,
         {.resultadoComuns = -100, .negComuns = -300}},
        {"nem no mês seguinte", {{.mes = 1, .comuns = -100, .negComuns = -300}}, 2, {}},
        {"imposto cortado nos centavos",
         {{.mes = 1, .comuns = 10.01, .dayTrade = 0.07}},
         1,
         {.resultadoComuns = 10.01,
          .baseComuns = 10.01,
          .impostoComuns = 1.50,
          .resultadoDayTrade = 0.07,
          .baseDayTrade = 0.07,
          .impostoDayTrade = 0.01,
          .totalDevido = 1.51,
          .aPagar = 1.51}},
        {"base e imposto cortados, nunca arredondados",
         {{.mes = 5, .comuns = 333.339}},
         5,
         {.resultadoComuns = 333.339,
          .baseComuns = 333.33,
          .impostoComuns = 49.99,
          .totalDevido = 49.99,
          .aPagar = 49.99}},
        {"day trade com retenção e imposto da lei",
         {{.mes = 1, .dayTrade = 500, .irFonteMes = 30, .lei = 5}},
         1,
         {.resultadoDayTrade = 500,
          .baseDayTrade = 500,
          .impostoDayTrade = 100,
          .totalDevido = 100,
          .aPagar = 65,
          .lei = 5}},
        {"retenção maior que o imposto",
         {{.mes = 1, .dayTrade = 500, .irFonteMes = 150}},
         1,
         {.resultadoDayTrade = 500,
          .baseDayTrade = 500,
          .impostoDayTrade = 100,
          .totalDevido = 100,
          .irFonteACompensar = 50}},
        {"a retenção que sobra passa ao mês seguinte",
         {{.mes = 1, .dayTrade = 500, .irFonteMes = 150}, {.mes = 2, .dayTrade = 100}},
         2,
         {.resultadoDayTrade = 100,
          .baseDayTrade = 100,
          .impostoDayTrade = 20,
          .totalDevido = 20,
          .irFonteAnteriores = 50,
          .irFonteACompensar = 30}},
        {"retenção anterior a janeiro",
         {{.mes = 1, .dayTrade = 500, .irFonteAnteriorJaneiro = 40}},
         1,
         {.resultadoDayTrade = 500,
          .baseDayTrade = 500,
          .impostoDayTrade = 100,
          .totalDevido = 100,
          .irFonteAnteriores = 40,
          .aPagar = 60}},
        {"valores de janeiro gravados em outro mês não contam",
         {{.mes = 2, .negComuns = 999, .negDayTrade = 999, .irFonteAnteriorJaneiro = 999}},
         2,
         {}},
        {"prejuízo consumido até abril",
         {{.mes = 1, .comuns = -1000},
          {.mes = 2, .comuns = 300},
          {.mes = 3, .comuns = 500},
          {.mes = 4, .comuns = 400}},
         3,
         {.resultadoComuns = 500, .negComuns = 700, .prejuizoComuns = 200}},
        {"e abril paga sobre o que sobra",
         {{.mes = 1, .comuns = -1000},
          {.mes = 2, .comuns = 300},
          {.mes = 3, .comuns = 500},
          {.mes = 4, .comuns = 400}},
         4,
         {.resultadoComuns = 400,
          .negComuns = 200,
          .baseComuns = 200,
          .impostoComuns = 30,
          .totalDevido = 30,
          .aPagar = 30}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Chains run through the whole year, so a month left from another scenario would change
        // the result. Each case starts with a new repository and a registry built on it.
        repositorio = std::make_shared<RepositorioMeses>();
        cadastro = CadastroRendaVariavel(repositorio);
        Preencher(caso.meses);
        ConferirMes(caso.mes, caso.esperado);
    }
}

// January holds a loss and typed balances on purpose: month 13 must not continue the chain past
// December, and month 0 must not pick up the balances from before the year.
TEST_F(CadastroRendaVariavelTest, MesForaDoAnoDaZero)
{
    Preencher({{.mes = 1,
                .comuns = 1000,
                .dayTrade = -50,
                .negComuns = 300,
                .negDayTrade = 10,
                .irFonteMes = 30,
                .irFonteAnteriorJaneiro = 20,
                .lei = 5,
                .pago = 7}});
    for (int mes : {0, 13, -1})
        ConferirMes(mes, {});
}

// Follows one year through gains, losses, withholding and idle months, then checks the yearly
// totals against the same input.
TEST_F(CadastroRendaVariavelTest, AnoInteiro)
{
    Preencher({
        {.mes = 1,
         .comuns = 1000,
         .dayTrade = 500,
         .negComuns = 300,
         .irFonteMes = 30,
         .lei = 5,
         .pago = 170},
        {.mes = 2, .dayTrade = -200, .irFonteMes = 150},
        {.mes = 3, .comuns = 10.01, .dayTrade = 500, .lei = 2},
        {.mes = 11, .comuns = -50},
    });
    // Both operations share one amount to pay: 105 + 100 = 205, less 30 withheld and 5 of the law,
    // gives 170.
    ConferirMes(1,
                {.resultadoComuns = 1000,
                 .negComuns = 300,
                 .baseComuns = 700,
                 .impostoComuns = 105,
                 .resultadoDayTrade = 500,
                 .baseDayTrade = 500,
                 .impostoDayTrade = 100,
                 .totalDevido = 205,
                 .aPagar = 170,
                 .lei = 5});
    // A losing month owes no tax, so the whole 150 withheld stays available.
    ConferirMes(2, {.resultadoDayTrade = -200, .prejuizoDayTrade = 200, .irFonteACompensar = 150});
    // The loss of February cuts the day-trade base to 300. The withholding covers the tax of both
    // operations, not just day trade: 150 - 61.50 = 88.50. The 2 of the law does not increase what
    // is left over.
    ConferirMes(3,
                {.resultadoComuns = 10.01,
                 .baseComuns = 10.01,
                 .impostoComuns = 1.50,
                 .resultadoDayTrade = 500,
                 .negDayTrade = 200,
                 .baseDayTrade = 300,
                 .impostoDayTrade = 60,
                 .totalDevido = 61.50,
                 .irFonteAnteriores = 150,
                 .irFonteACompensar = 88.50,
                 .lei = 2});
    // Idle months pass the withholding on unchanged.
    ConferirMes(7, {.irFonteAnteriores = 88.50, .irFonteACompensar = 88.50});
    ConferirMes(
        12, {.negComuns = 50, .prejuizoComuns = 50, .irFonteAnteriores = 88.50, .irFonteACompensar = 88.50});

    // The result adds losses with their sign: 1000 + 500 - 200 + 10.01 + 500 - 50 = 1760.01. The
    // base adds only taxable amounts: 700 + 500 + 10.01 + 300 = 1510.01.
    const std::vector<std::tuple<const char *, double, double>> anuais {
        {"resultado", cadastro.CalcularTotalResultado(id), 1760.01},
        {"base", cadastro.CalcularTotalBaseCalculo(id), 1510.01},
        {"imposto devido", cadastro.CalcularTotalImpostoDevido(id), 266.50},
        {"imposto devido dos meses", cadastro.CalcularTotalImpostoDevidoMeses(id), 266.50},
        {"imposto a pagar", cadastro.CalcularTotalImpostoAPagar(id), 170},
        {"imposto pago", cadastro.CalcularTotalImpostoPagoRendaVariavel(id), 170},
        {"retenção day trade", cadastro.CalcularTotalIRFonteDayTradeMes(id), 180},
        {"imposto da lei", cadastro.CalcularTotalImpostoRendaFonteLei(id), 7},
        {"retenção a compensar em dezembro", cadastro.CalcularIRFonteDayTradeACompensarDezembro(id), 88.50},
        {"retenção anterior a dezembro", cadastro.CalcularIRFonteMesesAnterioresDezembro(id), 88.50},
        {"prejuízo a compensar em dezembro", cadastro.CalcularPrejuizoCompensarDezembro(id), 50},
        {"negativo até novembro", cadastro.CalcularResultNegAteMesAnteriorDezembro(id), 50},
        {"ganhos líquidos", cadastro.CalcularGanhosLiquidosRendaVariavel(id),
         1153.01}, // 1510.01 - 170 - 180 - 7
    };
    for (const auto &[nome, obtido, esperado] : anuais)
        EXPECT_NEAR(obtido, esperado, 1e-9) << nome;
}

// One computation asked about every month, in any order, as the delivery file asks it, answers as a
// new computation per question does: each chain walked once serves every month after.
TEST_F(CadastroRendaVariavelTest, UmCalculoParaTodosOsMesesEmQualquerOrdem)
{
    // The common loss starts at 1000 + 300 = 1300 and falls to 900 in February. March's 11.009
    // leaves 888.99 after the cut, so June is taxed on 2000 - 888.99 = 1111.01. Of the 150
    // withheld in February, March uses 60 and June the other 90: 196.76 - 90 - 12.34 = 94.42.
    Preencher({
        {.mes = 1,
         .comuns = -1000,
         .dayTrade = 500,
         .negComuns = 300,
         .irFonteMes = 30,
         .irFonteAnteriorJaneiro = 20},
        {.mes = 2, .comuns = 400, .dayTrade = -200, .irFonteMes = 150},
        {.mes = 3, .comuns = 10.01, .comunsFuturo = 0.999, .dayTrade = 500, .lei = 2},
        {.mes = 6, .comuns = 2000, .dayTrade = 150.555, .irFonteMes = 12.34},
        {.mes = 11, .comuns = -50, .dayTrade = -0.01},
    });
    using Operacao = CalculoRendaVariavel::Operacao;
    // Kept for both orders below, so the second pass asks an object that has already answered for
    // every month. The input must not change while it is in use if its answers are to match the
    // registry's.
    const CalculoRendaVariavel um(cadastro.Recuperar(id));
    // The first order starts at December, the longest chain, then moves back and includes 0 and
    // 13. The second is the natural order.
    for (const std::vector<int> &ordem : {std::vector<int> {12, 11, 7, 3, 1, 2, 0, 13},
                                          std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}})
        for (const int mes : ordem) {
            SCOPED_TRACE("mês " + std::to_string(mes));
            for (const Operacao operacao : {Operacao::Comuns, Operacao::DayTrade}) {
                // Compared for exact equality, unlike the other amounts: both ways must reach the
                // same double, with no tolerance.
                EXPECT_EQ(um.ResultNegAteMesAnterior(mes, operacao),
                          cadastro.CalcularResultNegAteMesAnterior(id, mes, operacao));
                EXPECT_EQ(um.BaseCalculo(mes, operacao), cadastro.CalcularBaseCalculoMes(id, mes, operacao));
                EXPECT_EQ(um.PrejuizoCompensar(mes, operacao),
                          cadastro.CalcularPrejuizoCompensarMes(id, mes, operacao));
                EXPECT_EQ(um.ImpostoDevido(mes, operacao),
                          cadastro.CalcularImpostoDevidoMes(id, mes, operacao));
            }
            // Withholding and the amount to pay belong to the month as a whole, so they are asked
            // once, outside the loop over operations.
            EXPECT_EQ(um.IRFonteMesesAnteriores(mes),
                      cadastro.CalcularIRFonteMesesAnterioresDayTrade(id, mes));
            EXPECT_EQ(um.IRFonteACompensar(mes), cadastro.CalcularIRFonteDayTradeACompensar(id, mes));
            EXPECT_EQ(um.ImpostoAPagar(mes), cadastro.CalcularImpostoAPagarMes(id, mes));
        }
    // The chains as the months give them: a loss carried from January to May, a withholding used up
    // in June, and the small losses of November carried into December.
    ConferirMes(6,
                {.resultadoComuns = 2000,
                 .negComuns = 888.99,
                 .baseComuns = 1111.01,
                 .impostoComuns = 166.65,
                 .resultadoDayTrade = 150.555,
                 .baseDayTrade = 150.55,
                 .impostoDayTrade = 30.11,
                 .totalDevido = 196.76,
                 .irFonteAnteriores = 90,
                 .aPagar = 94.42});
    // The withholding was used up in June, so December expects none; only the two November losses
    // remain, each in its own operation.
    ConferirMes(12, {.negComuns = 50, .prejuizoComuns = 50, .negDayTrade = 0.01, .prejuizoDayTrade = 0.01});
}

TEST_F(CadastroRendaVariavelTest, GanhosLiquidosDoAno)
{
    struct Caso
    {
        const char *nome;
        std::vector<Entrada> meses;
        double esperado;
    };
    // Net gain is the bases less tax paid, withholding and the tax of the law. The last case gives
    // 200 + 300 - 20 - 10 - 1 = 469. In the third, the negative payment and withholding count as
    // zero, but the law's -10 is still subtracted: 100 + 10 = 110.
    const Caso casos[] = {
        {"nada", {}, 0},
        {"imposto pago maior que a base não dá negativo", {{.mes = 3, .comuns = 1000, .pago = 1200}}, 0},
        {"somas negativas de pago e de retenção contam zero; a da lei é subtraída como está",
         {{.mes = 1, .comuns = 100, .irFonteMes = -20, .lei = -10, .pago = -50}},
         110},
        {"as bases dos dois tipos, menos o pago, a retenção e a lei",
         {{.mes = 6, .comuns = 200, .dayTrade = 300, .irFonteMes = 10, .lei = 1, .pago = 20}},
         469},
    };
    for (const auto &caso : casos) {
        repositorio = std::make_shared<RepositorioMeses>();
        cadastro = CadastroRendaVariavel(repositorio);
        Preencher(caso.meses);
        EXPECT_NEAR(cadastro.CalcularGanhosLiquidosRendaVariavel(id), caso.esperado, 1e-9) << caso.nome;
    }
}

// The item number of an issue is the month itself, 3 and 12 here, not its position in the list.
TEST_F(CadastroRendaVariavelTest, ChecagemNumeraPeloMesESalvarPassaAoRepositorio)
{
    repositorio->Linha(id, 3).SetImpostoPago(0.001);
    repositorio->Linha(id, 12).GetGCDayTrade().SetMercFuturoOutros(0.001);
    ListaPendencias lista;
    cadastro.Validar(id, lista);
    // Fatal on purpose: the lines below index the first two entries.
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 3);
    EXPECT_EQ(lista[0].Campo, "Imposto Pago");
    EXPECT_EQ(lista[1].Item, 12);
    EXPECT_EQ(lista[1].Campo, "Operações Day-Trade - Mercado Futuro - Outros");

    // Both refused values are still stored, so this also shows that saving does not wait for a
    // clean validation.
    cadastro.Salvar(id);
    EXPECT_EQ(repositorio->salvamentos, 1);
    EXPECT_EQ(cadastro.Recuperar(id)->Quantidade(), 12);
}

} // namespace
} // namespace zirk
