/*
 * Checks the spreadsheet variant of the variable-income sheet against a repository held in memory.
 * The fixture hands that repository to the registry, so a value set on a stored month shows up in
 * the registry's totals, presence checks and validation without any saving. The tests cover which
 * values count as filled in, a new declaration, the yearly column totals, the net gain held at
 * zero, and a validation that raises no issue.
 */
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using P = RendaVariavelPlanilha;
using RepositorioPlanilha = teste::RepositorioIndiceFixoMemoria<FamiliaRendaVariavelPlanilha>;

class CadastroRendaVariavelPlanilhaTest : public ::testing::Test
{
protected:
    CadastroRendaVariavelPlanilhaTest()
        : repositorio(std::make_shared<RepositorioPlanilha>())
        , cadastro(repositorio)
    {
    }

    // Returns a reference to the stored row, so a setter called on the result changes what the
    // registry reads next.
    P &Mes(int mes) { return repositorio->Linha(id, mes); }

    IdDeclaracao id {"12345678909"};
    // Must be declared before the registry: members are initialised in declaration order, and the
    // registry's constructor takes this pointer.
    std::shared_ptr<RepositorioPlanilha> repositorio;
    CadastroRendaVariavelPlanilha cadastro;
};

TEST_F(CadastroRendaVariavelPlanilhaTest, TemValoresDoMesEDoCadastro)
{
    // Each value alone in June: the month and the collection look at three of them, the registry at all
    // seven.
    struct Caso
    {
        const char *nome;
        void (P::*set)(double);
        bool doMes;
    };
    const Caso casos[] = {
        {"resultado líquido", &P::SetResutadoLiqMes, true},
        {"negativo do mês anterior", &P::SetResutadoNegMesAnt, false},
        {"base", &P::SetBaseCalculoImposto, false},
        {"prejuízo a compensar", &P::SetPrejuizoCompensar, true},
        {"alíquota", &P::SetAliquotaImposto, false},
        {"imposto devido", &P::SetImpostoDevido, false},
        {"imposto pago", &P::SetImpostoPago, true},
    };
    for (const auto &caso : casos) {
        // Each case needs an empty repository, or the value of the case before would still be
        // there. The registry is rebuilt with it because it was constructed on the old one.
        repositorio = std::make_shared<RepositorioPlanilha>();
        cadastro = CadastroRendaVariavelPlanilha(repositorio);
        EXPECT_FALSE(cadastro.TemValores(id)) << caso.nome;
        (Mes(6).*caso.set)(0.2);
        // With only the base at 0.2, the month and the collection answer false while the registry
        // answers true.
        EXPECT_EQ(Mes(6).TemValores(), caso.doMes) << caso.nome;
        EXPECT_EQ(cadastro.Recuperar(id)->TemValores(), caso.doMes) << caso.nome;
        EXPECT_TRUE(cadastro.TemValores(id)) << caso.nome;
    }
}

TEST_F(CadastroRendaVariavelPlanilhaTest, DeclaracaoNovaTemDozeMesesZerados)
{
    auto meses = cadastro.Recuperar(id);
    ASSERT_EQ(meses->Quantidade(), 12);
    EXPECT_EQ(meses->BuscarPorMes(12)->GetMes(), 12);
    EXPECT_FALSE(meses->TemValores());
    EXPECT_FALSE(cadastro.TemValores(id));
    for (double total :
         {cadastro.CalcularTotalResutadoLiqMes(id), cadastro.CalcularTotalResutadoNegMesAnt(id),
          cadastro.CalcularTotalBaseCalculoImposto(id), cadastro.CalcularTotalPrejuizoCompensar(id),
          cadastro.CalcularTotalImpostoDevido(id), cadastro.CalcularTotalImpostoPago(id),
          cadastro.CalcularGanhosLiquidosPlanilha(id)})
        EXPECT_EQ(total, 0);
}

TEST_F(CadastroRendaVariavelPlanilhaTest, TotaisDasColunas)
{
    // The rate is filled in too, though no total below reads it.
    for (int mes : {1, 7, 12}) {
        Mes(mes).SetResutadoLiqMes(mes * 100.01);
        Mes(mes).SetResutadoNegMesAnt(-mes);
        Mes(mes).SetBaseCalculoImposto(mes * 10.10);
        Mes(mes).SetPrejuizoCompensar(mes * 0.5);
        Mes(mes).SetAliquotaImposto(0.2);
        Mes(mes).SetImpostoDevido(mes * 2.02);
        Mes(mes).SetImpostoPago(mes);
    }
    // Each column over months 1, 7 and 12, whose numbers add to 20.
    EXPECT_NEAR(cadastro.CalcularTotalResutadoLiqMes(id), 2000.20, 1e-9);
    EXPECT_NEAR(cadastro.CalcularTotalResutadoNegMesAnt(id), -20, 1e-9);
    EXPECT_NEAR(cadastro.CalcularTotalBaseCalculoImposto(id), 202.00, 1e-9);
    EXPECT_NEAR(cadastro.CalcularTotalPrejuizoCompensar(id), 10, 1e-9);
    EXPECT_NEAR(cadastro.CalcularTotalImpostoDevido(id), 40.40, 1e-9);
    EXPECT_NEAR(cadastro.CalcularTotalImpostoPago(id), 20, 1e-9);
    // Bases less tax paid: 202.00 - 20 = 182.00.
    EXPECT_NEAR(cadastro.CalcularGanhosLiquidosPlanilha(id), 182.00, 1e-9);
}

TEST_F(CadastroRendaVariavelPlanilhaTest, GanhoLiquidoNuncaNegativo)
{
    Mes(3).SetBaseCalculoImposto(1000);
    Mes(3).SetImpostoPago(200);
    Mes(4).SetImpostoPago(50);
    // Payments count even in a month with no base: 1000 - (200 + 50) = 750.
    EXPECT_NEAR(cadastro.CalcularGanhosLiquidosPlanilha(id), 750, 1e-9);
    Mes(3).SetImpostoPago(1200);
    // Now 1000 - (1200 + 50) = -250, which is held at exactly zero.
    EXPECT_EQ(cadastro.CalcularGanhosLiquidosPlanilha(id), 0);
}

TEST_F(CadastroRendaVariavelPlanilhaTest, ChecagemNuncaDaPendencia)
{
    // Three decimals here and a huge negative base below, yet the list must stay empty.
    Mes(1).SetImpostoPago(0.001);
    Mes(2).SetBaseCalculoImposto(-1e15);
    ListaPendencias lista;
    cadastro.Validar(id, lista);
    EXPECT_TRUE(lista.empty());
    cadastro.Salvar(id);
    EXPECT_EQ(repositorio->salvamentos, 1);
}

} // namespace
} // namespace zirk
