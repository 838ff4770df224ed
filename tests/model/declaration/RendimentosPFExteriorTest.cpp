/*
 * Checks a month's row of income from individuals and abroad, the collection of twelve such rows,
 * and the registry that totals and validates them. The deduction per dependant must be a whole
 * multiple of a monthly amount, and January has its own amount, chosen by the row's number.
 * Searches and yearly totals go by the month stored in the row instead, so tests change that month
 * to make a row disappear from them. The registry keeps holder and dependants in separate
 * repositories, picked by a bool.
 */
#include "common/FalhaEsperada.h"
#include "common/model/RendimentosPFMemoria.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/kit/ItensOrdenados.h"

#include <gtest/gtest.h>

#include <limits>

namespace zirk {
namespace {

const std::string ValorMensal = "O valor mensal para cada dependente é R$126,36. Corrija o valor informado.";
const std::string ValorJaneiro = "O valor mensal para cada dependente é R$117,00. Corrija o valor informado.";

TEST(RendimentoPFExteriorTest, DeducaoPorDependenteMultiplaDoValorMensal)
{
    struct Caso
    {
        double valor;
        std::string mensal, janeiro;
    };
    // The columns are the outcomes of the two rules. 252.72 is 2 x 126.36 and passes the monthly
    // one; 234.00 is 2 x 117.00 and leaves 107.64 over there, so it passes just the January one. 0
    // passes both, and a negative multiple passes too, as the sign is reported elsewhere.
    const Caso casos[] = {
        {0, teste::Aceito, teste::Aceito},
        {126.36, teste::Aceito, ValorJaneiro},
        {252.72, teste::Aceito, ValorJaneiro},
        // 1263,60 is 126359,99999... cents as a double: read from its text, it is a whole multiple.
        {1263.60, teste::Aceito, ValorJaneiro},
        {126.36 * 7, teste::Aceito, ValorJaneiro},
        {-126.36, teste::Aceito, ValorJaneiro},
        {117.00, ValorMensal, teste::Aceito},
        {234.00, ValorMensal, teste::Aceito},
        {1170.00, ValorMensal, teste::Aceito},
        {100.00, ValorMensal, ValorJaneiro},
        {126.37, ValorMensal, ValorJaneiro},
        {126.365, ValorMensal, ValorJaneiro}, // a fraction of a cent
        {126.36e8, ValorMensal, ValorJaneiro}, // a multiple beyond the 32-bit range of cents
        {1e15, ValorMensal, ValorJaneiro}, // written with an exponent
        {std::numeric_limits<double>::infinity(), ValorMensal, ValorJaneiro},
        {std::numeric_limits<double>::quiet_NaN(), ValorMensal, ValorJaneiro},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>(
                      [&] { RendimentoPFExterior::ValidarDeducaoDependentes(c.valor); }),
                  c.mensal)
            << c.valor;
        EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>(
                      [&] { RendimentoPFExterior::ValidarDeducaoDependentesJaneiro(c.valor); }),
                  c.janeiro)
            << c.valor;
    }
}

TEST(RendimentoPFExteriorTest, PendenciasDoMes)
{
    // Turns the issues into text for a given row number, which is passed in apart from the month
    // the row stores. Severity, sheet and number are checked here, so the expected texts leave
    // them out.
    auto campos = [](const RendimentoPFExterior &mes, int item) {
        ListaPendencias lista;
        mes.Validar(lista, item);
        std::vector<std::string> r;
        for (const auto &p : lista) {
            EXPECT_TRUE(p.Erro);
            EXPECT_EQ(p.Item, item);
            EXPECT_EQ(p.Ficha, RendimentoPFExterior::Ficha);
            r.push_back(p.Campo + ": " + p.Mensagem);
        }
        return r;
    };
    RendimentoPFExterior mes;
    mes.SetDeducaoDependentes(117);
    // The January rule follows the row, not the month the row says.
    mes.SetMes(12);
    EXPECT_EQ(campos(mes, 1), std::vector<std::string> {});
    EXPECT_EQ(campos(mes, 12), std::vector<std::string> {"Dependentes: " + ValorMensal});

    RendimentoPFExterior negativos;
    negativos.SetRendPF(-1);
    negativos.SetRendExterior(-1);
    negativos.SetPrevidenciaOficial(-1);
    // A multiple of 126.36, so under the rule for row 2 the sign is the one thing wrong; -1 would
    // not be a multiple.
    negativos.SetDeducaoDependentes(-126.36);
    negativos.SetPensaoAlimenticia(-1);
    negativos.SetLivroCaixa(-1);
    negativos.SetCarneLeao(-1);
    EXPECT_EQ(campos(negativos, 2),
              (std::vector<std::string> {"RendPF: Valor negativo", "RendExterior: Valor negativo",
                                         "PrevOficial: Valor negativo", "Dependentes: Valor negativo",
                                         "Pensao: Valor negativo", "LivroCaixa: Valor negativo",
                                         "CarneLeao: Valor negativo"}));
}

using teste::MesesMemoria;

TEST(ColecaoRendimentosPFTest, BuscarPorMes)
{
    MesesMemoria meses;
    // The reference is used again after Liberar, so the collection has to outlive the release of
    // its rows.
    ColecaoRendimentosPF &colecao = meses.itens.GetColecao();
    EXPECT_EQ(colecao.Quantidade(), 12);
    EXPECT_EQ(colecao.BuscarPorMes(1), colecao.Primeiro());
    EXPECT_EQ(colecao.BuscarPorMes(12), colecao.Ultimo());
    EXPECT_EQ(colecao.BuscarPorMes(13), nullptr);
    EXPECT_EQ(colecao.BuscarPorMes(0), nullptr);
    // Index 6, the July row, now says March too. The search stops at index 2, while
    // ObterPorIndice, which counts from 1, still finds this row at 7 because positions ignore the
    // stored month.
    colecao.GetItem(6)->SetMes(3);
    EXPECT_EQ(colecao.BuscarPorMes(3), colecao.GetItem(2)) << "the first row with the month";
    EXPECT_EQ(colecao.ObterPorIndice(7), colecao.GetItem(6));
    EXPECT_TRUE(colecao.GetCPFDependentes().empty());

    meses.itens.Liberar();
    EXPECT_EQ(colecao.BuscarPorMes(1), nullptr);
    EXPECT_EQ(colecao.ObterPorIndice(1), nullptr);
}

class CadastroRendimentosPFExteriorTest : public ::testing::Test
{
protected:
    // Both repositories have the same type, so swapped arguments would compile; the holder's comes
    // first.
    CadastroRendimentosPFExteriorTest()
        : titular(std::make_shared<MesesMemoria>())
        , dependentes(std::make_shared<MesesMemoria>())
        , cadastro(titular, dependentes)
    {
    }

    std::shared_ptr<MesesMemoria> titular, dependentes;
    CadastroRendimentosPFExterior cadastro;
    IdDeclaracao id {"A"};
};

TEST_F(CadastroRendimentosPFExteriorTest, TotaisDoAno)
{
    using R = RendimentoPFExterior;
    using Total = double (CadastroRendimentosPFExterior::*)(const IdDeclaracao &, bool);
    // Pairs a setter with its total as member pointers, so one loop covers the seven fields.
    struct Campo
    {
        void (R::*set)(double);
        Total total;
    };
    const Campo campos[] = {
        {&R::SetRendPF, &CadastroRendimentosPFExterior::CalcularTotalRendPF},
        {&R::SetRendExterior, &CadastroRendimentosPFExterior::CalcularTotalRendExterior},
        {&R::SetPrevidenciaOficial, &CadastroRendimentosPFExterior::CalcularTotalPrevidenciaOficial},
        {&R::SetDeducaoDependentes, &CadastroRendimentosPFExterior::CalcularTotalDeducaoDependentes},
        {&R::SetPensaoAlimenticia, &CadastroRendimentosPFExterior::CalcularTotalPensaoAlimenticia},
        {&R::SetLivroCaixa, &CadastroRendimentosPFExterior::CalcularTotalLivroCaixa},
        {&R::SetCarneLeao, &CadastroRendimentosPFExterior::CalcularTotalCarneLeao},
    };
    // Amounts differ by field, so a total that summed the wrong one shows: field 3 gets 1003 a
    // month and must give 12 x 1003 = 12036. The holder's rows are left at 0.
    for (size_t i = 0; i < std::size(campos); ++i)
        for (int mes = 1; mes <= 12; ++mes)
            (cadastro.BuscarPorChave(id, true, mes)->*campos[i].set)(1000 + i);
    for (size_t i = 0; i < std::size(campos); ++i) {
        EXPECT_EQ((cadastro.*campos[i].total)(id, true), 12 * (1000.0 + i)) << i;
        EXPECT_EQ((cadastro.*campos[i].total)(id, false), 0) << i;
    }
    // A month the collection lacks adds nothing.
    cadastro.BuscarPorChave(id, true, 5)->SetMes(0);
    // The May row now says month 0 and is not found, which leaves 11 x 1000.
    EXPECT_EQ(cadastro.CalcularTotalRendPF(id, true), 11000);
}

TEST_F(CadastroRendimentosPFExteriorTest, TemValores)
{
    EXPECT_FALSE(cadastro.TemValores(id, false));
    EXPECT_FALSE(cadastro.TemValores(id, true));
    // One cent in one field of the last month is enough, and the dependants' answer does not
    // change with it.
    cadastro.BuscarPorChave(id, false, 12)->SetLivroCaixa(0.01);
    EXPECT_TRUE(cadastro.TemValores(id, false));
    EXPECT_FALSE(cadastro.TemValores(id, true));
    cadastro.BuscarPorChave(id, false, 12)->SetMes(13);
    EXPECT_FALSE(cadastro.TemValores(id, false)) << "only the months 1 to 12 are looked at";
}

TEST_F(CadastroRendimentosPFExteriorTest, ValidarSoOsMesesDoTitular)
{
    // 117 is the January amount, so the holder's row 1 passes and rows 2 to 12 fail. The
    // dependants' negative amounts would give CarneLeao issues if their rows were validated, and
    // none may appear.
    for (int mes = 1; mes <= 12; ++mes) {
        cadastro.BuscarPorChave(id, false, mes)->SetDeducaoDependentes(117);
        cadastro.BuscarPorChave(id, true, mes)->SetCarneLeao(-1);
    }
    ListaPendencias lista;
    cadastro.Validar(id, lista);
    std::vector<int> itens;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Campo, "Dependentes");
        itens.push_back(p.Item);
    }
    EXPECT_EQ(itens, (std::vector<int> {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(CadastroRendimentosPFExteriorTest, CadaVersaoNoSeuRepositorio)
{
    EXPECT_EQ(cadastro.Recuperar(id, false), &titular->itens.GetColecao());
    EXPECT_EQ(cadastro.Recuperar(id, true), &dependentes->itens.GetColecao());
    // Saving reaches just the repository the flag selects, so the holder's counter stays at 0.
    cadastro.Salvar(id, true);
    EXPECT_EQ(dependentes->salvamentos, 1);
    EXPECT_EQ(titular->salvamentos, 0);
}

} // namespace
} // namespace zirk
