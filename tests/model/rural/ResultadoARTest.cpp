/*
 * Tests how the taxable result of rural activity is worked out, from revenue and expenses down to
 * the loss carried forward. The fixture feeds months and countries into their own registries, and
 * CadastroResultadoAR reads its totals from those and the typed amounts from its own repository.
 * Brasil and Exterior follow different rules for arbitration and currency, so each has its own
 * table of expected lines. The last tests cover which set a result belongs to, and the checks and
 * saving of both sets.
 */
#include "common/model/DemonstrativosDeTeste.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListaMemoria.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"

#include <gtest/gtest.h>

#include <map>

namespace zirk {
namespace {

using teste::ResumoPendencia;

using RepositorioResultadoMemoria = teste::RepositorioResultadoARMemoria;

// The lines of a result, in the order of the sheet.
struct Linhas
{
    double resultadoI, aposCompensacao, arbitramento, tributavel, prejuizoACompensar, naoTributavel;
    // Compares each line exactly, which the Exterior tests rely on.
    bool operator==(const Linhas &) const = default;
};

// Lets GoogleTest print the six values when a comparison fails, instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Linhas &l)
{
    return os << "{" << l.resultadoI << ", " << l.aposCompensacao << ", " << l.arbitramento << ", "
              << l.tributavel << ", " << l.prejuizoACompensar << ", " << l.naoTributavel << "}";
}

class ResultadoARTest : public ::testing::Test
{
protected:
    using RepositorioMeses = teste::RepositorioListaMemoria<FamiliaReceitasDespesasAR>;
    using RepositorioPaises = teste::RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>;

    ResultadoARTest()
    {
        // The months must exist before Brasil is called, because it uses what BuscarPorChave
        // returns without testing for null.
        for (int mes = 1; mes <= 12; ++mes)
            repositorioMeses->Adicionar(id, FamiliaReceitasDespesasAR::NovoNoIndice(mes));
    }

    // Revenue in December, expenses in January, the rest in the months between.
    void Brasil(double receita, double despesa)
    {
        meses.BuscarPorChave(id, 12)->SetReceitaBrutaMensal(receita);
        meses.BuscarPorChave(id, 1)->SetDespesaCusteioInvestimento(despesa);
    }
    void IncluirPais(int codigo, double receita, double despesa, double dolar)
    {
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->SetCodigoPais(codigo);
        pais->SetReceitaBrutaTotal(receita);
        pais->SetDespesaCusteioInvestimento(despesa);
        pais->SetResultadoDolar(dolar);
        paises.Incluir(id, std::move(pais));
    }
    // What the user types on the result sheet of a set.
    void Digitar(bool exterior, double prejuizo, double adiantamentoAtual = 0,
                 double adiantamentoAnterior = 0, double arbitramento = 0)
    {
        // Writes into the record the registry holds, with no save, so the calculations that follow
        // must read that same record. An argument left out resets its field to 0.
        ResultadoAR *resultado = resultados.Recuperar(id, exterior);
        resultado->SetPrejuizoExercicioAnterior(prejuizo);
        resultado->SetReceitaRecebidaAnoAtualVendaEntregaFutura(adiantamentoAtual);
        resultado->SetValorAdiantamentoAteAnoAnterior(adiantamentoAnterior);
        resultado->SetOpcaoArbitramento(arbitramento);
    }
    Linhas Calcular(bool exterior)
    {
        return {resultados.CalcularResultadoI(id, exterior),
                resultados.CalcularResultadoAposCompensacao(id, exterior),
                resultados.CalcularOpcaoArbitramento(id, exterior),
                resultados.CalcularResultadoTributavel(id, exterior),
                resultados.CalcularPrejuizoACompensar(id, exterior),
                resultados.CalcularResultadoNaoTributavel(id, exterior)};
    }

    IdDeclaracao id {"12345678909"};
    std::shared_ptr<RepositorioMeses> repositorioMeses = std::make_shared<RepositorioMeses>();
    std::shared_ptr<RepositorioPaises> repositorioPaises = std::make_shared<RepositorioPaises>();
    CadastroReceitasDespesasAR meses {repositorioMeses};
    CadastroReceitasDespesasExteriorAR paises {repositorioPaises};
    std::shared_ptr<RepositorioResultadoMemoria> repositorioResultado
        = std::make_shared<RepositorioResultadoMemoria>();
    // The results are computed from meses and paises at each call, so both are declared above:
    // they are built before this registry and destroyed after it.
    CadastroResultadoAR resultados {repositorioResultado, teste::DemonstrativosDeTeste::Emprestado(meses),
                                    teste::DemonstrativosDeTeste::Emprestado(paises)};
};

TEST_F(ResultadoARTest, LinhasDoBrasil)
{
    struct Caso
    {
        const char *nome;
        double receita, despesa, prejuizo, adiantamentoAtual, adiantamentoAnterior;
        bool completa;
        Linhas esperado;
    };
    // For Brasil the arbitration is 20% of the revenue, cut to cents, and the taxable result is
    // the lower of that and the result after the offset. In the first case 100000 - 60000 = 40000,
    // less the earlier loss of 10000 is 30000; the arbitration is 20000 and wins, leaving 40000 -
    // 20000 = 20000 not taxable.
    const std::vector<Caso> casos = {
        {"lucro compensado", 100000, 60000, 10000, 0, 0, true, {40000, 30000, 20000, 20000, 0, 20000}},
        {"prejuízo no modelo completo",
         10000,
         30000,
         0,
         0,
         0,
         true,
         {-20000, -20000, 2000, -20000, 20000, 0}},
        {"prejuízo no simplificado", 10000, 30000, 0, 0, 0, false, {-20000, -20000, 2000, -20000, 0, 0}},
        // No revenue, no arbitration: the result after the offset stands, even when positive.
        {"sem receita", 0, 0, -1000, 0, 0, true, {0, 1000, 0, 1000, 0, 0}},
        {"arbitramento cortado",
         12345.67,
         0,
         0,
         0,
         0,
         true,
         {12345.67, 12345.67, 2469.13, 2469.13, 0, 9876.54}},
        {"cortado, não arredondado",
         12345.68,
         0,
         0,
         0,
         0,
         true,
         {12345.68, 12345.68, 2469.13, 2469.13, 0, 9876.55}},
        {"arbitramento igual ao resultado", 5000, 4000, 0, 300, 500, true, {1000, 1000, 1000, 1000, 0, 0}},
        // A negative taxable result is not taken from the non-taxable one.
        {"adiantamentos e prejuízo", 5000, 4000, 1100, 300, 500, true, {1000, -100, 1000, -100, 100, 800}},
    };
    // One fixture serves all the cases, so each round overwrites every input of the one before.
    for (const Caso &caso : casos) {
        Brasil(caso.receita, caso.despesa);
        Digitar(false, caso.prejuizo, caso.adiantamentoAtual, caso.adiantamentoAnterior, 99999);
        id.SetCompleta(caso.completa);
        Linhas linhas = Calcular(false);
        EXPECT_EQ(linhas.resultadoI, caso.esperado.resultadoI) << caso.nome;
        EXPECT_EQ(linhas.aposCompensacao, caso.esperado.aposCompensacao) << caso.nome;
        EXPECT_EQ(linhas.arbitramento, caso.esperado.arbitramento)
            << caso.nome << ": the typed one is ignored";
        EXPECT_EQ(linhas.tributavel, caso.esperado.tributavel) << caso.nome;
        EXPECT_EQ(linhas.prejuizoACompensar, caso.esperado.prejuizoACompensar) << caso.nome;
        // Compared with a tolerance because this line is a difference of cents that is not cut
        // again, such as 12345.67 - 2469.13.
        EXPECT_DOUBLE_EQ(linhas.naoTributavel, caso.esperado.naoTributavel) << caso.nome;
        EXPECT_EQ(resultados.CalcularReceitaTotal(id, false), caso.receita);
        EXPECT_EQ(resultados.CalcularDespesaTotal(id, false), caso.despesa);
    }
}

TEST_F(ResultadoARTest, LinhasDoExteriorEmDolarConvertidoECortado)
{
    IncluirPais(249, 5000, 3000, 1000);
    IncluirPais(5, 800, 900, 234.56);
    id.SetCompleta(true);

    // In Exterior the typed arbitration of 500 counts, unlike in Brasil, and caps the taxable
    // result; the rest, 2638.50 - 500, is not taxable.
    Digitar(true, 0, 0, 0, 500);
    EXPECT_EQ(Calcular(true), (Linhas {2638.50, 2638.50, 500, 500, 0, 2138.50}))
        << "1234.56 x 2.1372 = 2638.501632";
    EXPECT_EQ(resultados.CalcularReceitaTotal(id, true), 5800) << "each in its own currency, as typed";
    EXPECT_EQ(resultados.CalcularDespesaTotal(id, true), 3900);

    // With no arbitration typed there is no cap, and the whole result is taxable.
    Digitar(true, 0);
    EXPECT_EQ(Calcular(true), (Linhas {2638.50, 2638.50, 0, 2638.50, 0, 0}));

    // A loss abroad is cut toward zero and carried.
    paises.Recuperar(id)->GetItem(0)->SetResultadoDolar(-1000);
    // The dollars now add up to -1234.56, which gives -2638.501632 and is cut to -2638.50;
    // rounding down would give -2638.51. The earlier loss of 100 deepens it to -2738.50, and the
    // arbitration of 500 does not replace a loss.
    paises.Recuperar(id)->GetItem(1)->SetResultadoDolar(-234.56);
    Digitar(true, 100, 0, 0, 500);
    EXPECT_EQ(Calcular(true), (Linhas {-2638.50, -2738.50, 500, -2738.50, 2738.50, 0}));

    paises.Recuperar(id)->GetItem(0)->SetResultadoDolar(1.01);
    paises.Recuperar(id)->GetItem(1)->SetResultadoDolar(0);
    EXPECT_EQ(resultados.CalcularResultadoI(id, true), 2.15) << "2.158572 cut, not rounded";
}

TEST_F(ResultadoARTest, ResultadoDoExteriorSemConjuntoNaoDaZero)
{
    IncluirPais(249, 0, 0, 1234.56);
    // Read straight from the repository, so the record has no set yet. The calculation must go by
    // the set passed in the call and not by the one on the record, or the dollars would be left
    // out.
    ResultadoAR *lido = repositorioResultado->Recuperar(id, true);
    EXPECT_EQ(lido->GetPais(), "");
    EXPECT_EQ(resultados.CalcularResultadoI(id, true), 2638.50);
    EXPECT_EQ(resultados.Recuperar(id, true), lido);
    EXPECT_EQ(lido->GetPais(), "Exterior") << "handed out in its set";

    // Only the set Exterior has a result in dollars.
    EXPECT_EQ(resultados.CalcularResultadoIDolar(id, false), 0);
    EXPECT_EQ(resultados.CalcularResultadoIDolar(id, true), 1234.56);
}

TEST_F(ResultadoARTest, ChecagemDosDoisConjuntos)
{
    const char *prejuizo = "Prejuízo de exercício anterior";
    const char *atual = "Valor dos adiantamentos recebidos em 2006 por conta de venda para entrega futura.";
    const char *anterior
        = "Valor dos adiantamentos recebidos até 2005 referente a produtos entregues em 2006";

    // Of the values typed for Brasil only the earlier loss of -1 is reported, as 0.004 is cut to
    // 0.00.
    Digitar(false, -1, 0.004, 0, -50); // the arbitration is not checked
    ResultadoAR *exterior = resultados.Recuperar(id, true);
    // Set in the opposite order to the expected items, which follow the order of the fields in the
    // check.
    exterior->SetValorAdiantamentoAteAnoAnterior(100000000000.0);
    exterior->SetReceitaRecebidaAnoAtualVendaEntregaFutura(-0.01);

    ListaPendencias lista;
    resultados.Validar(id, lista);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(teste::Resumir({lista[0]}, "Apuração do Resultado - Brasil", 0),
              (std::vector<ResumoPendencia> {{true, prejuizo, "Valor negativo"}}));
    EXPECT_EQ(teste::Resumir({lista[1], lista[2]}, "Apuração do Resultado - Exterior", 0),
              (std::vector<ResumoPendencia> {{true, atual, "Valor negativo"},
                                             {true, anterior, "Valor informado excede o tamanho do campo"}}));

    // The same address shows that the record survived the check of both sets.
    EXPECT_EQ(resultados.Recuperar(id, true), exterior) << "checking Brasil did not drop the Exterior result";
    EXPECT_EQ(exterior->GetReceitaRecebidaAnoAtualVendaEntregaFutura(), -0.01) << "nor its unsaved edits";
    resultados.Salvar(id, true);
    EXPECT_EQ(repositorioResultado->salvamentos[true], 1);
    EXPECT_EQ(repositorioResultado->salvamentos[false], 0);
}

} // namespace
} // namespace zirk
