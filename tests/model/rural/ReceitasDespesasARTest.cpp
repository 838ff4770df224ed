/*
 * Tests the revenue and expenses of rural activity, kept by month for Brasil and by country for
 * Exterior. The first tests put values to single records and compare the pending items, with the
 * country code looked up in the test tables. The later ones run both registries over in-memory
 * repositories, where records are added or edited, totalled, checked and saved. Edits made through
 * a record show in the next total or check without a save in between.
 */
#include "TabelasRurais.h"
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListaMemoria.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::ResumoPendencia;

constexpr const char *FichaExterior = "Receitas e Despesas - Exterior";
constexpr const char *ResultadoDolar = "Resultado I - US$";
constexpr const char *ExcedeCampo = "Valor informado excede o tamanho do campo";

// Stores the values unchecked, so the cases below can hold unknown countries, negative amounts and
// oversized results.
ReceitaDespesaExteriorAR Pais(int codigo, double receita, double despesa, double dolar)
{
    ReceitaDespesaExteriorAR pais;
    pais.SetCodigoPais(codigo);
    pais.SetReceitaBrutaTotal(receita);
    pais.SetDespesaCusteioInvestimento(despesa);
    pais.SetResultadoDolar(dolar);
    return pais;
}

TEST(ReceitaDespesaAR, MesEValores)
{
    // Const, because the checks judge the argument and do not store it.
    const ReceitaDespesaAR mes;
    auto falha = [](auto checagem) {
        return teste::MensagemDaFalha<EErroZirk>(checagem);
    };
    // Month 0 passes as well as 1 to 12; the refusals start at 13 and at -1.
    const std::vector<std::pair<int, std::string>> meses = {{0, teste::Aceito},
                                                            {1, teste::Aceito},
                                                            {12, teste::Aceito},
                                                            {13, "Mês inválido"},
                                                            {-1, "Mês inválido"}};
    for (const auto &[numero, esperado] : meses)
        EXPECT_EQ(falha([&] { mes.ValidarMes(numero); }), esperado) << numero;

    // An amount is cut to two decimals before its sign and size are judged, so -0.001 counts as 0
    // while -0.01 is negative. The largest amount accepted has eleven digits before the decimal
    // point.
    const std::vector<std::pair<double, std::string>> valores = {
        {0, teste::Aceito},
        {0.005, teste::Aceito}, // cut to 0.00
        {1234.567, teste::Aceito},
        {-0.01, "Valor negativo"},
        {-0.001, teste::Aceito}, // cut to 0.00 first
        {99999999999.99, teste::Aceito},
        {100000000000.0, ExcedeCampo},
    };
    for (const auto &[valor, esperado] : valores)
        EXPECT_EQ(falha([&] { mes.ValidarValor(valor); }), esperado) << valor;

    // All three fields are wrong at once, to show that a failure in one does not stop the check of
    // the next. The items come in the order month, revenue, expenses.
    ReceitaDespesaAR invalido;
    invalido.SetMes(13);
    invalido.SetReceitaBrutaMensal(-1);
    invalido.SetDespesaCusteioInvestimento(1e12);
    EXPECT_EQ(teste::PendenciasNaFicha(invalido, "Receitas e Despesas - Brasil", 13),
              (std::vector<ResumoPendencia> {
                  {true, "Mês", "Mês inválido"},
                  {true, "Receitas", "Valor negativo"},
                  {true, "Despesas", ExcedeCampo},
              }));
}

class ReceitasDespesasARTest : public ::testing::Test
{
protected:
    teste::TabelasRurais tabelas;
};

TEST_F(ReceitasDespesasARTest, PaisDoExteriorEPrejuizoEmDolar)
{
    struct Caso
    {
        const char *nome;
        ReceitaDespesaExteriorAR pais;
        std::vector<ResumoPendencia> esperado;
    };
    // Revenue and expenses may not be negative, but the result in dollars may, since a year abroad
    // can end in a loss. Its size limit holds on the negative side too, so -100000000000.0 is
    // refused as too large.
    const std::vector<Caso> casos = {
        {"em ordem", Pais(249, 5000, 3000, 900), {}},
        {"país 5 procurado como 005", Pais(5, 0, 0, 0), {}},
        {"país fora da tabela", Pais(7, 0, 0, 0), {{true, "Pais", "Código inválido de país"}}},
        {"país de quatro dígitos", Pais(1050, 0, 0, 0), {{true, "Pais", "Código inválido de país"}}},
        {"prejuízo no exterior", Pais(249, 1000, 3000, -900.55), {}},
        {"valores negativos",
         Pais(249, -1, -0.01, 0),
         {{true, "Receita bruta anual - moeda estrangeira", "Valor negativo"},
          {true, "Despesas custeio/investimento - moeda estrangeira", "Valor negativo"}}},
        {"resultado grande demais", Pais(249, 0, 0, -100000000000.0), {{true, ResultadoDolar, ExcedeCampo}}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::PendenciasNaFicha(caso.pais, FichaExterior, 2, tabelas.Cadastro()), caso.esperado)
            << caso.nome;

    // The result in the original currency is derived from revenue less expenses, 1000.5 - 3000.25,
    // and does not use the dollar result, which is 0 here. These fractions are exact in binary, so
    // plain equality works.
    EXPECT_EQ(Pais(249, 1000.5, 3000.25, 0).GetResultadoIOriginal(), -1999.75);
}

// The twelve months of Brasil and the countries of Exterior, over in-memory repositories.
class CadastrosReceitasDespesasARTest : public ReceitasDespesasARTest
{
protected:
    using RepositorioMeses = teste::RepositorioListaMemoria<FamiliaReceitasDespesasAR>;
    using RepositorioPaises = teste::RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>;

    // The twelve months, as the store gives them.
    void PreencherMeses()
    {
        for (int mes = 1; mes <= 12; ++mes)
            repositorioMeses->Adicionar(id, FamiliaReceitasDespesasAR::NovoNoIndice(mes));
    }
    void IncluirPais(const ReceitaDespesaExteriorAR &pais)
    {
        // The registry takes ownership of a copy, so the caller's record can be a temporary.
        paises.Incluir(id, std::make_unique<ReceitaDespesaExteriorAR>(pais));
    }

    IdDeclaracao id {"12345678909"};
    // The repositories come before the registries that are built over them; the tests keep their
    // own handle to read the save counters.
    std::shared_ptr<RepositorioMeses> repositorioMeses = std::make_shared<RepositorioMeses>();
    std::shared_ptr<RepositorioPaises> repositorioPaises = std::make_shared<RepositorioPaises>();
    CadastroReceitasDespesasAR meses {repositorioMeses};
    CadastroReceitasDespesasExteriorAR paises {repositorioPaises};
};

TEST_F(CadastrosReceitasDespesasARTest, MesesDoBrasil)
{
    EXPECT_EQ(meses.CalcularTotalReceitas(id), 0);
    EXPECT_FALSE(meses.Recuperar(id)->TemValores());
    PreencherMeses();
    // The list is live: the edits made below through BuscarPorChave are seen through it, as both
    // hand out the same records.
    auto doze = meses.Recuperar(id);
    EXPECT_FALSE(doze->TemValores());
    EXPECT_EQ(meses.BuscarPorChave(id, 13), nullptr);
    EXPECT_EQ(meses.BuscarPorChave(id, 0), nullptr);
    EXPECT_EQ(meses.BuscarPorChave(id, 12), doze->ObterPorIndice(12));

    meses.BuscarPorChave(id, 12)->SetReceitaBrutaMensal(10000.10);
    EXPECT_TRUE(doze->TemValores()) << "only December has revenue";
    // Revenue is 10000.10 + 0.20 and expenses are 2500.05 - 0.05. The negative expense of July is
    // stored and lowers the total; only the check further down objects to it. The sums are
    // compared with a tolerance because these decimals have no exact binary form.
    meses.BuscarPorChave(id, 1)->SetReceitaBrutaMensal(0.20);
    meses.BuscarPorChave(id, 6)->SetDespesaCusteioInvestimento(2500.05);
    meses.BuscarPorChave(id, 7)->SetDespesaCusteioInvestimento(-0.05);
    EXPECT_DOUBLE_EQ(meses.CalcularTotalReceitas(id), 10000.30);
    EXPECT_DOUBLE_EQ(meses.CalcularTotalDespesas(id), 2500.00);

    ListaPendencias lista;
    meses.Validar(id, lista);
    EXPECT_EQ(teste::Resumir(lista, "Receitas e Despesas - Brasil", 7),
              (std::vector<ResumoPendencia> {{true, "Despesas", "Valor negativo"}}));
    meses.Salvar(id);
    EXPECT_EQ(repositorioMeses->salvamentos, 1);
}

TEST_F(CadastrosReceitasDespesasARTest, PaisesDoExterior)
{
    EXPECT_EQ(paises.CalcularTotalReceitas(id), 0);
    EXPECT_EQ(paises.CalcularTotalDespesas(id), 0);
    EXPECT_EQ(paises.CalcularTotalResultadoDolar(id), 0);
    EXPECT_EQ(paises.Recuperar(id)->BuscarPorCodigoPais(249), nullptr);

    IncluirPais(Pais(249, 5000, 3000, 1000));
    IncluirPais(Pais(7, 800.5, 100, -65.44));
    // A search by code then returns the first of the two, while the totals count both: 5000 +
    // 800.5 + 10 = 5810.5 in revenue.
    IncluirPais(Pais(249, 10, 0, 0)); // the same country twice is kept
    auto lista = paises.Recuperar(id);
    EXPECT_EQ(lista->BuscarPorCodigoPais(249), lista->GetItem(0));
    EXPECT_EQ(paises.CalcularTotalReceitas(id), 5810.5);
    EXPECT_EQ(paises.CalcularTotalDespesas(id), 3100);
    // A loss lowers the total: 1000 - 65.44 + 0.
    EXPECT_DOUBLE_EQ(paises.CalcularTotalResultadoDolar(id), 934.56);

    ListaPendencias pendencias;
    // Country 7 is the one missing from the tables, so it gives the only item, and the repeated
    // country gives none.
    paises.Validar(id, pendencias, tabelas.Cadastro());
    EXPECT_EQ(teste::Resumir(pendencias, FichaExterior, 2),
              (std::vector<ResumoPendencia> {{true, "Pais", "Código inválido de país"}}));

    // GetItem counts from 0, so this removes country 7 and leaves both entries of 249, whose
    // revenue is 5000 + 10 = 5010.
    paises.Excluir(id, lista->GetItem(1));
    paises.Atualizar(id, lista->GetItem(0));
    paises.Salvar(id);
    EXPECT_EQ(paises.CalcularTotalReceitas(id), 5010);
    EXPECT_EQ(repositorioPaises->salvamentos, 1);
}

} // namespace
} // namespace zirk
