/*
 * Checks the computations and checks of the definitive-departure declaration against figures
 * worked out by hand. SaidaMontada ties a DeclaracaoSaida to registries held in memory; a test
 * sets the two dates or fills a registry, then calls a computation, a validation or the pending
 * check on that object. The dates give the months of residence, which scale both the contribution
 * cap and the tax table. Pendencias flattens the issues of one sheet into strings, so an
 * expectation compares text and order at once.
 */
#include "common/model/CadastrosEmMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/ExcecoesSaida.h"
#include "model/declaration/Pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zirk {
namespace {

using ::testing::IsEmpty;

TDateTime Data(int dia, int mes, int ano)
{
    return DataHora::Codificar(ano, mes, dia);
}

const std::string NaoResidente = "Data da caracterização da condição de não-residente";
const std::string Residente = "Data da caracterização da condição de residente no país";
const std::string CampoCPF = "N.º do CPF do Procurador";

// A departure declaration over registries in memory, every part empty, the dates not informed.
struct SaidaMontada
{
    SaidaMontada()
    {
        cadastros.Montar(declaracao);
        id.SetCompleta(true);
    }

    // The resident date comes first, the departure second. 0 stands for a date not informed, and
    // each call replaces both.
    void Datas(TDateTime residente, TDateTime naoResidente)
    {
        declaracao.SetDataResidente(residente);
        declaracao.SetDataNaoResidente(naoResidente);
    }

    // The issues of the sheet "Saída" as "field: message".
    std::vector<std::string> Pendencias()
    {
        ListaPendencias lista;
        declaracao.VerificarPendencias(lista);
        std::vector<std::string> saida;
        for (const auto &p : lista)
            if (p.Ficha == DeclaracaoSaida::Ficha) {
                // The returned strings carry no severity, so it is checked here: a mere warning on
                // this sheet fails the test.
                EXPECT_TRUE(p.Erro) << p.Mensagem;
                saida.push_back(p.Campo + ": " + p.Mensagem);
            }
        return saida;
    }

    // The order of these members matters: id and declaracao are initialised from cadastros, which
    // must already exist.
    teste::CadastrosEmMemoria cadastros;
    IdDeclaracao &id = cadastros.id;
    DeclaracaoSaida declaracao {&cadastros.id};
};

class DeclaracaoSaidaTest : public ::testing::Test, protected SaidaMontada
{
protected:
    teste::TabelasDeTeste tabelas;
};

// A departure is a complete declaration to whoever asks the model's kind.
TEST_F(DeclaracaoSaidaTest, DeclaracaoDoModeloCompleto)
{
    Declaracao &qualquer = declaracao;
    EXPECT_EQ(qualquer.Completa(), &declaracao);
    EXPECT_EQ(qualquer.Simplificada(), nullptr);
}

TEST_F(DeclaracaoSaidaTest, MesesDeResidenciaELimiteDaContribuicao)
{
    struct Caso
    {
        TDateTime residente, naoResidente;
        int meses;
        double limite;
    };
    // Both end months count in full: June to December is 7. The cap adds a monthly part (36 for
    // each month from January to March, 42 from June on) to 42 and 14 taken by twelfths and cut to
    // cents: 14 x 7 / 12 = 8.166 gives 8.16. With the end before the start the count is still 1,
    // but the monthly part is 0.
    const Caso casos[] = {
        {0, 0, 12, 536.00}, // 480 + 42 + 14: the complete model's cap
        {Data(1, 1, 2007), Data(15, 3, 2007), 3, 122.00}, // 36 x 3 + 10.50 + 3.50
        {Data(20, 8, 2006), Data(15, 3, 2007), 3, 122.00}, // a start in 2006 counts from January
        {Data(1, 6, 2007), Data(2, 1, 2008), 7, 294 + 24.50 + 8.16}, // a departure in 2008 as December
        {Data(1, 5, 2007), Data(15, 3, 2007), 1, 3.50 + 1.16}, // the end before the start: no month
    };
    for (const Caso &c : casos) {
        SaidaMontada m;
        m.Datas(c.residente, c.naoResidente);
        EXPECT_EQ(m.declaracao.CalcularMesesResidencia(), c.meses) << c.meses;
        EXPECT_DOUBLE_EQ(m.declaracao.CalcularLimiteContribuicaoPrevidenciaria(), c.limite) << c.meses;
    }
}

TEST_F(DeclaracaoSaidaTest, TabelaProporcionalAosMeses)
{
    // No dates are set yet, so the whole-year table applies: 20000 x 15 % - 2248.87 = 751.13.
    const std::pair<double, double> anoInteiro[] = {{14992.32, 0}, {20000, 751.13}, {40000, 5006.27}};
    for (auto [base, imposto] : anoInteiro)
        EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoTabela(base), imposto) << base;

    Datas(Data(1, 1, 2007), Data(15, 3, 2007));
    // The exempt limit shrinks to 14992.32 x 3 / 12 = 3748.08. For 3749 the 15 % line gives 562.35
    // - 565.71, below zero, and the result is held at 0.
    const std::pair<double, double> tresMeses[] = {
        {3748.08, 0},     {3749, 0}, // just above the exempt limit: negative, not a negative tax
        {5000, 184.29}, // 750.00 - 565.71
        {7000, 484.29}, // 1050.00 - 565.71
        {10000, 1242.26}, // 2750 - 1507.74
    };
    for (auto [base, imposto] : tresMeses)
        EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoTabela(base), imposto) << base;
}

TEST_F(DeclaracaoSaidaTest, ContribuicaoLimitadaPelosMesesEPeloImposto)
{
    auto rend = std::make_unique<RendPJ>();
    rend->SetRendimentos(10000);
    cadastros.repositorioRendPJ->Adicionar(id, false, std::move(rend));
    auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
    pagamento->SetCodigo("18");
    pagamento->SetValorPago(200);
    cadastros.repositorioPagamentos->Adicionar(id, std::move(pagamento));

    // 200 was paid but three months allow 122, which comes off the tax: 1242.26 - 122 = 1120.26.
    // Nothing was withheld, so the balance is the same.
    Datas(Data(1, 1, 2007), Data(15, 3, 2007));
    EXPECT_DOUBLE_EQ(declaracao.CalcularContribuicaoPrevidenciaria(), 122);
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoDevidoI(), 1242.26) << "the departure's table";
    EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoDevido(), 1120.26);
    EXPECT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), 1120.26);

    // Over a whole year the cap of 536 no longer binds; the tax of 0 limits the contribution
    // instead.
    Datas(0, 0);
    EXPECT_DOUBLE_EQ(declaracao.CalcularContribuicaoPrevidenciaria(), 0) << "no tax on 10000 in a whole year";
}

TEST_F(DeclaracaoSaidaTest, VerificacoesDasDatas)
{
    EXPECT_NO_THROW(DeclaracaoSaida::ValidarAnoSaida("15/03/2007"));
    EXPECT_THROW(DeclaracaoSaida::ValidarAnoSaida("15/03/2006"), EDataDiferenteExercicio);
    EXPECT_THROW(DeclaracaoSaida::ValidarAnoSaida("15/03/2008"), EDataDiferenteExercicio);

    // With no stored dates the departure check refuses even a valid text, while the resident check
    // lets it through.
    EXPECT_THROW(declaracao.ValidarDataNaoResidente("15/03/2007"), EDataNaoResidente) << "not informed";
    EXPECT_NO_THROW(declaracao.ValidarDataResidente("15/03/2007")) << "not informed: nothing checked";

    Datas(Data(1, 1, 2007), Data(15, 3, 2007));
    EXPECT_NO_THROW(declaracao.ValidarDataNaoResidente("15/03/2007")) << "a departure in the year passes";
    EXPECT_NO_THROW(declaracao.ValidarDataResidente("01/01/2007"));
    // The stored dates are valid here, so the refusal comes from the text itself.
    EXPECT_THROW(declaracao.ValidarDataNaoResidente("32/03/2007"), EDataNaoResidente);
    EXPECT_THROW(declaracao.ValidarDataResidente("32/03/2007"), EDataResidente);

    Datas(Data(15, 3, 2007), Data(15, 3, 2007));
    EXPECT_NO_THROW(declaracao.ValidarOrdemDatas()) << "equal dates";
    Datas(Data(16, 3, 2007), Data(15, 3, 2007));
    EXPECT_THROW(declaracao.ValidarOrdemDatas(), EDataPosteriorSaida);
}

TEST_F(DeclaracaoSaidaTest, PendenciasDasDatas)
{
    EXPECT_EQ(
        Pendencias(),
        std::vector<std::string> {
            NaoResidente + ": Data da caracterização da condição de não-residente em branco ou  inválida."})
        << "the resident date is optional";

    Datas(Data(1, 1, 2007), Data(15, 3, 2007));
    EXPECT_THAT(Pendencias(), IsEmpty());

    Datas(0, Data(15, 3, 2006));
    EXPECT_EQ(Pendencias(),
              std::vector<std::string> {NaoResidente
                                        + ": Data inválida. Este programa se destina exclusivamente a "
                                          "saída definitiva do país ocorrida em 2007"});

    // The order is compared from the declaration's own dates on every run, on both fields.
    Datas(Data(1, 5, 2007), Data(15, 3, 2007));
    const std::vector<std::string> ordem {
        NaoResidente
            + ": A data da caracterização da condição de não-residente no país deve ser posterior à data da "
              "condição de residente",
        Residente
            + ": A data da caracterização da condição de residente no país deve ser anterior à data da "
              "condição "
              "de não-residente"};
    EXPECT_EQ(Pendencias(), ordem);
    EXPECT_EQ(Pendencias(), ordem);
}

TEST_F(DeclaracaoSaidaTest, PendenciasDoProcurador)
{
    Datas(Data(1, 1, 2007), Data(15, 3, 2007));
    Procurador &procurador = cadastros.repositorioProcurador->registro;
    procurador.SetNome("MARIA");
    EXPECT_EQ(
        Pendencias(),
        std::vector<std::string> {CampoCPF + ": Nome e/ou Endereço preenchido e CPF do procurador ausente"});

    // The name is still filled in, but once a CPF is present its wrong check digits (35 would be
    // right) are the one issue told.
    procurador.SetCPF("111.444.777-00");
    EXPECT_EQ(Pendencias(), std::vector<std::string> {CampoCPF + ": CPF do Procurador inválido"})
        << "the attorney's warning is an error here";

    // procurador is a reference into the repository, so this resets the stored record in place. An
    // address of blanks alone counts as not filled and asks for no CPF.
    procurador = Procurador();
    procurador.SetEndereco("  ");
    EXPECT_THAT(Pendencias(), IsEmpty());

    EXPECT_THROW(DeclaracaoSaida::ValidarProcurador("", "", "RUA A"), ECPFProcurador);
    EXPECT_NO_THROW(DeclaracaoSaida::ValidarProcurador("111.444.777-35", "MARIA", "RUA A"));
}

} // namespace
} // namespace zirk
