/*
 * Tests the checks of goods, debts and donations, first on single objects and then through their
 * registries. A single object is validated into an issue list, which the fixture reduces to
 * comparable items, so a test states the complete list it expects, order included. The registry
 * tests add rows under one declaration id, then look at the totals, the numbering of issues and
 * the order in which the shared iterator walks. Which order is on display is state that outlives a
 * call: a check changes it, a total does not.
 */
#include "common/model/RepositorioListaMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/tables/CadastroTabelas.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// An issue as (error?, field, message), for comparing whole lists.
struct Item
{
    bool erro;
    std::string campo, mensagem;
    // Compares member by member, so EXPECT_EQ on two vectors covers their length, their order and
    // each text.
    bool operator==(const Item &) const = default;
};

// gtest finds this operator through the namespace of Item and prints a failed comparison as text.
std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << (i.erro ? "erro" : "aviso") << " [" << i.campo << "] " << i.mensagem;
}

// The amounts come in the order previous year, current year; swapped by mistake they would still
// compile, both being double.
Bem NovoBem(const std::string &codigo, int localizacao, int pais, const std::string &descricao,
            double anterior, double atual)
{
    Bem b;
    b.SetCodigo(codigo);
    b.SetLocalizacao(localizacao);
    b.SetCodigoPais(pais);
    b.SetDiscriminacao(descricao);
    b.SetValorAnoAnterior(anterior);
    b.SetValorAnoAtual(atual);
    return b;
}

class FamiliasTest : public ::testing::Test
{
protected:
    // The item's issues; an item whose check reads the reference tables reads the test's.
    template<class T> std::vector<Item> Pendencias(const T &entidade, int item = 1) const
    {
        ListaPendencias lista;
        // Decided at compile time for each T. The branch not taken is discarded, so a type whose
        // Validar has no parameter for the tables still compiles, and so does one that requires
        // them.
        if constexpr (requires { entidade.Validar(lista, item, tabelas.Cadastro()); })
            entidade.Validar(lista, item, tabelas.Cadastro());
        else
            entidade.Validar(lista, item);
        std::vector<Item> r;
        for (const auto &p : lista) {
            // The section and item number are checked here for each issue, which is why Item
            // leaves them out.
            EXPECT_EQ(p.Ficha, T::Ficha);
            EXPECT_EQ(p.Item, item);
            r.push_back({p.Erro, p.Campo, p.Mensagem});
        }
        return r;
    }

    // gtest builds a new fixture object for each test, so a failure set on these tables in one
    // test does not reach the next.
    teste::TabelasDeTeste tabelas;
};

constexpr const char *TipoBem = "Tipo do Bem ou Direito";
constexpr const char *PaisBem = "Código do país onde se localiza o bem";
constexpr const char *DescricaoBem = "Descricao do bem ou direito";
constexpr const char *ValorAnterior = "Valor do Bem ou Direito no ano anterior";
constexpr const char *ValorAtual = "Valor do Bem ou Direito no ano atual";

TEST_F(FamiliasTest, BemNovoDaTresPendenciasNaOrdem)
{
    // Both amounts of a new item are zero, which gives one warning, filed under the previous year,
    // after the two errors.
    EXPECT_EQ(Pendencias(Bem()),
              (std::vector<Item> {
                  {true, TipoBem, "Código de bem/direito em branco ou inválido"},
                  {true, DescricaoBem, "Discriminação do bem não pode ser omitida"},
                  {false, ValorAnterior, "Valor do bem  não informado"},
              }));
}

TEST_F(FamiliasTest, RegrasDoBem)
{
    const std::string incompativel = "Código do bem incompatível com a localização";
    struct Caso
    {
        const char *nome;
        Bem bem;
        std::vector<Item> esperado;
    };
    // Location 0 stands for Brazil and 1 for abroad. The same country, 7, is an error with code 62
    // abroad and ignored with code 11 in Brazil. Codes 61 and 62 exclude each other by location:
    // 61 passes in Brazil, 62 abroad. An unknown code, 99, gives the error for the code and no
    // second one for the location. For the amounts, 1.005 fails for its third decimal and
    // 100000000000.0 for its twelve digits, while 0 beside 10 passes, since one amount that is not
    // zero is enough.
    const std::vector<Caso> casos = {
        {"em ordem", NovoBem("11", 0, 0, "Apto", 0, 100), {}},
        {"61 no exterior", NovoBem("61", 1, 249, "Conta", 1, 1), {{true, TipoBem, incompativel}}},
        {"62 no Brasil", NovoBem("62", 0, 0, "Conta", 1, 1), {{true, TipoBem, incompativel}}},
        {"61 no Brasil", NovoBem("61", 0, 0, "Conta", 1, 1), {}},
        {"código fora da tabela no exterior",
         NovoBem("99", 1, 249, "X", 1, 1),
         {{true, TipoBem, "Código de bem/direito em branco ou inválido"}}},
        {"sem país",
         NovoBem("62", 1, 0, "Conta", 1, 1),
         {{true, PaisBem, "Falta informar o país de localização do bem"}}},
        {"país 5 lido como 005", NovoBem("62", 1, 5, "Conta", 1, 1), {}},
        {"país fora da tabela",
         NovoBem("62", 1, 7, "Conta", 1, 1),
         {{true, PaisBem, "Código de pais inválido"}}},
        {"país ignorado no Brasil", NovoBem("11", 0, 7, "Apto", 1, 1), {}},
        {"descrição de brancos", NovoBem("11", 0, 0, "   ", 1, 1), {}},
        {"valor negativo", NovoBem("11", 0, 0, "Apto", -1, 10), {{true, ValorAnterior, "Valor negativo"}}},
        {"três decimais",
         NovoBem("11", 0, 0, "Apto", 10, 1.005),
         {{true, ValorAtual, "Parte fracionária com mais de dois dígitos"}}},
        {"doze dígitos",
         NovoBem("11", 0, 0, "Apto", 100000000000.0, 1),
         {{true, ValorAnterior, "Valor informado excede o tamanho do campo"}}},
        {"um valor zero basta", NovoBem("11", 0, 0, "Apto", 0, 10), {}},
    };
    // Item 4 instead of the default 1, so that a check which ignored its item argument would fail
    // in the helper.
    for (const Caso &caso : casos)
        EXPECT_EQ(Pendencias(caso.bem, 4), caso.esperado) << caso.nome;
}

TEST_F(FamiliasTest, ChecagensDoBemLevantamErro)
{
    Bem b;
    const CadastroTabelas &t = tabelas.Cadastro();
    // Called one by one, these checks throw EErroZirk, whereas Validar records its findings in the
    // list.
    EXPECT_THROW(b.ValidarCodigo("13", t), EErroZirk);
    EXPECT_NO_THROW(b.ValidarCodigo("21", t));
    EXPECT_THROW(b.ValidarDiscriminacao(""), EErroZirk);
    EXPECT_NO_THROW(b.ValidarCodigoPais(105, t));
    EXPECT_THROW(b.ValidarCodigoPais(1058, t), EErroZirk);
}

TEST_F(FamiliasTest, TabelaDanificadaChegaAoChamador)
{
    // A damaged table is not a mistake in the user's entry. If Validar turned this exception into
    // an issue, or swallowed it, the caller would take an unreliable result for a real one.
    tabelas->SetFalha(std::make_exception_ptr(EInOutBasesError::ErroChecksum("TipoBens.txt")));
    ListaPendencias lista;
    EXPECT_THROW(Bem().Validar(lista, 1, tabelas.Cadastro()), EInOutBasesError);
}

TEST_F(FamiliasTest, RegrasDaDivida)
{
    Divida nova;
    EXPECT_EQ(Pendencias(nova),
              (std::vector<Item> {
                  {true, "Código do Dívida", "Código de dívida/obrigação em branco ou inválido"},
                  {true, "Descrição da dívida", "Discriminação da dívida não pode ser omitida"},
                  {false, "Valor da Dívida no ano anterior", "Valor da dívida não informado "},
              }));
    Divida d;
    d.SetCodigo("11");
    // Blanks count as an omitted description for a debt; for a Bem the case "descrição de brancos"
    // expects no issue.
    d.SetDiscriminacao("   ");
    // The previous amount is still zero, yet no warning about the amount is expected: one of the
    // two is enough.
    d.SetValorAnoAtual(500);
    EXPECT_EQ(
        Pendencias(d),
        (std::vector<Item> {{true, "Descrição da dívida", "Discriminação da dívida não pode ser omitida"}}));
    // The direct check has a longer, instructive text than the list entry for the same fault. A
    // plain EXPECT_THROW could not compare the message; FAIL covers the case where nothing is
    // thrown.
    try {
        d.ValidarDiscriminacao("   ");
        FAIL();
    } catch (const EErroZirk &e) {
        EXPECT_EQ(e.Mensagem(),
                  "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
    }
    d.SetDiscriminacao("Banco X, financiamento");
    d.SetValorAnoAnterior(-3);
    EXPECT_EQ(Pendencias(d),
              (std::vector<Item> {{true, "Valor da Dívida no ano anterior", "Valor negativo"}}));
}

TEST_F(FamiliasTest, RegrasDaDoacao)
{
    const char *cnpj = "CNPJ do Candidato", *nome = "Nome do Candidato", *valor = "Valor das doações";
    EXPECT_EQ(Pendencias(Eleicao()),
              (std::vector<Item> {
                  {true, cnpj, "CNPJ em branco ou inválido"},
                  {true, nome, "Nome em branco"},
                  {true, valor, "Valor da doação  não informado"},
              }));
    Eleicao e;
    e.SetNI("11222333000181");
    e.SetDescricao("COMITE FINANCEIRO UNICO");
    // A negative amount gives its own error and not also the one for a missing amount.
    e.SetValorDoacao(-10);
    EXPECT_EQ(Pendencias(e), (std::vector<Item> {{true, valor, "Valor negativo"}}));
    e.SetValorDoacao(150.25);
    EXPECT_TRUE(Pendencias(e).empty());
    // The last check digit goes from 1 to 0, so the number no longer agrees with its digits. The
    // name now fails for its first part, "A", being a single letter.
    e.SetNI("11222333000180");
    e.SetDescricao("A SILVA");
    EXPECT_EQ(Pendencias(e),
              (std::vector<Item> {
                  {true, cnpj, "CNPJ em branco ou inválido"},
                  {true, nome, "Primeira parte do nome tem somente um caracter"},
              }));
}

// The registries over an in-memory repository.
class CadastrosTest : public FamiliasTest
{
protected:
    using RepositorioBens = teste::RepositorioListaMemoria<FamiliaBens>;

    CadastrosTest()
        : repositorio(std::make_shared<RepositorioBens>())
        , bens(repositorio)
    {
    }

    // The address is taken before the move, which leaves b null. The registry keeps this same
    // object, so tests can compare the pointer with what the iterator returns.
    Bem *Incluir(const std::string &codigo, const std::string &descricao, double anterior, double atual)
    {
        auto b = std::make_unique<Bem>(NovoBem(codigo, 0, 0, descricao, anterior, atual));
        Bem *incluido = b.get();
        bens.Incluir(id, std::move(b));
        return incluido;
    }

    IdDeclaracao id {"12345678909"};
    // Must stay declared before bens, whose constructor receives it. The order of declaration
    // decides, not the order in the constructor's list. The fixture keeps a reference of its own
    // beside the registry's.
    std::shared_ptr<RepositorioBens> repositorio;
    CadastroBens bens;
};

TEST_F(CadastrosTest, TotaisDosBens)
{
    EXPECT_EQ(bens.CalcularTotalAnoAnterior(id), 0);
    EXPECT_EQ(bens.CalcularTotalAnoAtual(id), 0);
    Incluir("11", "Apto", 1000.10, 2000.20);
    Incluir("21", "Carro", 0.20, 0.10);
    // 1000.10 and 0.20 have no exact binary form, so the sum is compared with a small tolerance
    // and not bit by bit.
    EXPECT_DOUBLE_EQ(bens.CalcularTotalAnoAnterior(id), 1000.30);
    EXPECT_DOUBLE_EQ(bens.CalcularTotalAnoAtual(id), 2000.30);
}

TEST_F(CadastrosTest, ChecagemNumeraPelaOrdemDeEntradaEDeixaAOrdemDeEntrada)
{
    // Both descriptions are empty, so each row yields exactly one issue and the item numbers show
    // in which order the check walked.
    Bem *a = Incluir("21", "", 1, 1);
    Bem *b = Incluir("11", "", 1, 1);
    auto it = bens.Recuperar(id, OrdemCodigo);
    ASSERT_EQ(it->Primeiro(), b); // shown by code: B before A

    ListaPendencias lista;
    bens.Validar(id, lista, tabelas.Cadastro());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 1); // A, entered first
    EXPECT_EQ(lista[1].Item, 2);
    EXPECT_EQ(lista[0].Campo, DescricaoBem);
    // The iterator was obtained before the check and still shows the change. A caller that
    // displays the rows by code has to ask for that order again afterwards.
    EXPECT_EQ(it->Primeiro(), a) << "after a check the list walks in the order of entry";
}

TEST_F(CadastrosTest, TotaisNaoMudamAOrdemNaTela)
{
    Incluir("21", "Carro", 1, 1);
    Incluir("11", "Apto", 1, 1);
    auto it = bens.Recuperar(id, OrdemCodigo);
    // The sum itself does not matter here; the call is made to see whether it disturbs the order
    // on display.
    bens.CalcularTotalAnoAtual(id);
    EXPECT_EQ(it->Primeiro()->GetCodigo(), "11");
}

TEST_F(CadastrosTest, DividasEDoacoes)
{
    using RepositorioDividas = teste::RepositorioListaMemoria<FamiliaDividas>;
    using RepositorioDoacoes = teste::RepositorioListaMemoria<FamiliaEleicoes>;
    CadastroDividas dividas(std::make_shared<RepositorioDividas>());
    CadastroEleicoes doacoes(std::make_shared<RepositorioDoacoes>());
    // Each amount is used for both families. The sums are 100.5 + 200.25 = 300.75 and, doubled for
    // the current year, 601.5, values a double holds exactly.
    for (double v : {100.5, 200.25}) {
        auto d = std::make_unique<Divida>();
        d->SetValorAnoAnterior(v);
        d->SetValorAnoAtual(2 * v);
        dividas.Incluir(id, std::move(d));
        auto e = std::make_unique<Eleicao>();
        e->SetValorDoacao(v);
        doacoes.Incluir(id, std::move(e));
    }
    EXPECT_DOUBLE_EQ(dividas.CalcularTotalAnoAnterior(id), 300.75);
    EXPECT_DOUBLE_EQ(dividas.CalcularTotalAnoAtual(id), 601.5);
    EXPECT_DOUBLE_EQ(doacoes.CalcularTotalDoacoes(id), 300.75);

    ListaPendencias lista;
    dividas.Validar(id, lista, tabelas.Cadastro());
    // Adds to the list that already holds the debts' issues. The debts take positions 0 to 3, two
    // for each row, so position 2 belongs to the second debt and position 4 is the first one of
    // the donations.
    doacoes.Validar(id, lista);
    ASSERT_EQ(lista.size(), 8u); // code and description of each debt, CNPJ and name of each donation
    EXPECT_EQ(lista[2].Item, 2);
    EXPECT_EQ(lista[4].Ficha, Eleicao::Ficha);
}

} // namespace
} // namespace zirk
