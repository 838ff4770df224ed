/*
 * Checks the rules for the assets and debts of rural activity, first on single objects and then
 * through their registries. The rule tests validate one object and compare the issues it raises,
 * with their field and message, on the sheet of its set. The registry tests use repositories in
 * memory with one list per set, where false stands for Brasil and true for Exterior. They show how
 * the list an object enters decides its set, its sheet and its item number.
 */
#include "TabelasRurais.h"
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListasMemoria.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::ResumoPendencia;

// Sheet names, field labels and messages are compared character for character, accents and spaces
// included. A text changed in the model has to be changed here too.
constexpr const char *FichaBensBrasil = "Bens da Atividade Rural - Brasil";
constexpr const char *FichaBensExterior = "Bens da Atividade Rural - Exterior";
constexpr const char *FichaDividasBrasil = "Dívidas Vinculadas à Atividade Rural - Brasil";
constexpr const char *FichaDividasExterior = "Dívidas Vinculadas à Atividade Rural - Exterior";
constexpr const char *Tipo = "Tipo do Bem";
constexpr const char *PaisDoBem = "Pais do Bem";
constexpr const char *DescricaoBem = "Descricao do Bem";
constexpr const char *ValorBem = "Valor do Bem";
constexpr const char *DescricaoBemFalta = "Preencha o campo de discriminação com descrição, data e valor de "
                                          "aquisição e de venda, quando for o caso.";
constexpr const char *DescricaoDividaFalta
    = "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.";

// Builds an asset with its description filled in, so that a case can fail only through the set,
// code, country or amount it passes. Nothing is checked or adjusted here.
BemAR Bem(const std::string &pais, const std::string &codigo, int paisBem, double valor)
{
    BemAR bem;
    bem.SetPais(pais);
    bem.SetCodigo(codigo);
    bem.SetPaisBem(paisBem);
    bem.SetDiscriminacao("Trator adquirido em 2004 por R$ 80.000,00");
    bem.SetValorAnoAtual(valor);
    return bem;
}

class BensDividasARTest : public ::testing::Test
{
protected:
    teste::TabelasRurais tabelas;
};

TEST_F(BensDividasARTest, RegrasDoBem)
{
    struct Caso
    {
        const char *nome;
        BemAR bem;
        const char *ficha;
        std::vector<ResumoPendencia> esperado;
    };
    // The asset code is matched as written, so "3" is refused where "03" passes. The country
    // number is first padded to three digits: 5 becomes 005 and is found, while 0 and 7 are not.
    // It is looked up for the set Exterior only, so 7 does no harm in Brasil or without a set. The
    // amount is not rounded before the check, and 1.005 is reported for its third decimal.
    const std::vector<Caso> casos = {
        {"em ordem no Brasil", Bem("Brasil", "03", 0, 80000), FichaBensBrasil, {}},
        {"novo do Brasil",
         BemAR(),
         FichaBensExterior,
         {{true, Tipo, "Código de bem inválido"}, {true, DescricaoBem, DescricaoBemFalta}}},
        {"código fora da tabela",
         Bem("Brasil", "3", 0, 1),
         FichaBensBrasil,
         {{true, Tipo, "Código de bem inválido"}}},
        {"país ignorado no Brasil", Bem("Brasil", "01", 7, 1), FichaBensBrasil, {}},
        {"país 5 lido como 005", Bem("Exterior", "01", 5, 1), FichaBensExterior, {}},
        {"país 0 lido como 000",
         Bem("Exterior", "01", 0, 1),
         FichaBensExterior,
         {{true, PaisDoBem, "Código de país inválido"}}},
        {"país fora da tabela",
         Bem("Exterior", "01", 7, 1),
         FichaBensExterior,
         {{true, PaisDoBem, "Código de país inválido"}}},
        {"sem conjunto: ficha do exterior, sem país", Bem("", "01", 7, 1), FichaBensExterior, {}},
        {"valor negativo", Bem("Brasil", "02", 0, -1), FichaBensBrasil, {{true, ValorBem, "Valor negativo"}}},
        {"valor tal como guardado",
         Bem("Brasil", "02", 0, 1.005),
         FichaBensBrasil,
         {{true, ValorBem, "Parte fracionária com mais de dois dígitos"}}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::PendenciasNaFicha(caso.bem, caso.ficha, 2, tabelas.Cadastro()), caso.esperado)
            << caso.nome;

    // Bem fills in the description, so this case has to clear it afterwards. The missing
    // description is then the sole issue.
    BemAR semDescricao = Bem("Brasil", "01", 0, 1);
    semDescricao.SetDiscriminacao("");
    EXPECT_EQ(teste::PendenciasNaFicha(semDescricao, FichaBensBrasil, 1, tabelas.Cadastro()),
              (std::vector<ResumoPendencia> {{true, DescricaoBem, DescricaoBemFalta}}));
}

TEST_F(BensDividasARTest, RegrasDaDivida)
{
    // A new debt has all amounts at 0, which is accepted; what it lacks is the description.
    DividaAR divida;
    divida.SetPais("Brasil");
    EXPECT_EQ(teste::PendenciasNaFicha(divida, FichaDividasBrasil),
              (std::vector<ResumoPendencia> {{true, "Descricao da Dívida", DescricaoDividaFalta}}));

    divida.SetPais("Exterior");
    divida.SetDiscriminacao("Banco X, CNPJ 11.222.333/0001-81, custeio");
    // Each amount breaks a rule of its own: -1 and -0.01 are negative, and 10.001 has three
    // decimals. All three are expected, in this order, so one bad amount must not end the check of
    // the others.
    divida.SetContraidaAnoAnterior(-1);
    divida.SetContraidaAnoAtual(10.001);
    divida.SetPagaAnoAtual(-0.01);
    EXPECT_EQ(teste::PendenciasNaFicha(divida, FichaDividasExterior, 3),
              (std::vector<ResumoPendencia> {
                  {true, "Contraídas até 2005 R$:", "Valor negativo"},
                  {true, "Contraídas em 2006 R$:", "Parte fracionária com mais de dois dígitos"},
                  {true, "Efetivamente Pagas em  2006 R$:", "Valor negativo"},
              }));
}

// A registry that sorts its sets, and one that keeps the order of entry.
template<class Cadastro>
concept OrdenaPorConjunto = requires(Cadastro &cadastro, const IdDeclaracao &id)
{
    // The concept holds if this call compiles; it is never run.
    cadastro.MudarOrdenacao(id, false, OrdemCodigo);
};
// Both conditions are settled when the tests are built. Giving the debts registry a MudarOrdenacao
// with these parameters would stop the build at the second one.
static_assert(OrdenaPorConjunto<CadastroBensAR>);
static_assert(!OrdenaPorConjunto<CadastroDividasAR>);

class CadastrosBensDividasARTest : public BensDividasARTest
{
protected:
    using RepositorioBens = teste::RepositorioListasMemoria<FamiliaBensAR, bool>;
    using RepositorioDividas = teste::RepositorioListasMemoria<FamiliaDividasAR, bool>;

    // Returns a pointer for later comparison, while the list owns the asset. The country 249 goes
    // into both sets: it is ignored in Brasil and must be in the table for Exterior.
    BemAR *IncluirBem(bool exterior, const std::string &codigo, double valor)
    {
        // Made as a sheet of the other set would: the list it goes into decides.
        auto bem = std::make_unique<BemAR>(Bem(exterior ? "Brasil" : "Exterior", codigo, 249, valor));
        // Taken before the move, which leaves bem empty.
        BemAR *incluido = bem.get();
        bens.Incluir(id, std::move(bem), exterior);
        return incluido;
    }

    IdDeclaracao id {"12345678909"};
    std::shared_ptr<RepositorioBens> repositorioBens = std::make_shared<RepositorioBens>();
    std::shared_ptr<RepositorioDividas> repositorioDividas = std::make_shared<RepositorioDividas>();
    CadastroBensAR bens {repositorioBens};
    CadastroDividasAR dividas {repositorioDividas};
};

TEST_F(CadastrosBensDividasARTest, BensDosDoisConjuntos)
{
    // On an empty list the search by code gives null. Further down, the same search on a filled
    // list throws an error that names the missing code.
    EXPECT_EQ(bens.Recuperar(id, true, OrdemEntrada)->BuscarPorCodigo("01"), nullptr);
    BemAR *tresBrasil = IncluirBem(false, "03", 1);
    IncluirBem(false, "01", -5);
    BemAR *tresExterior = IncluirBem(true, "03", 2);

    // Entered as 03, 01 and sorted by code as 01, 03, so the first asset entered is now at index
    // 1.
    auto brasil = bens.Recuperar(id, false, OrdemCodigo);
    EXPECT_EQ(brasil->GetItem(1), tresBrasil);
    EXPECT_EQ(brasil->BuscarPorCodigo("03"), tresBrasil);
    // Code 03 exists in both sets, and each search must find the asset of its own list.
    EXPECT_EQ(bens.Recuperar(id, true, OrdemAtual)->BuscarPorCodigo("03"), tresExterior);
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { brasil->BuscarPorCodigo("02"); }),
              "Não foi informado bem com código 02");
    EXPECT_EQ(tresBrasil->GetPais(), "Brasil");
    EXPECT_EQ(tresExterior->GetPais(), "Exterior");

    // The -5 of asset 01 is the one fault. In the view sorted by code that asset comes first, but
    // it was entered second, and the issue must say item 2.
    ListaPendencias lista;
    bens.Validar(id, lista, tabelas.Cadastro());
    ASSERT_EQ(lista.size(), 1u) << "the asset of Exterior is checked with its country, 249";
    EXPECT_EQ(lista[0].Ficha, FichaBensBrasil);
    EXPECT_EQ(lista[0].Campo, ValorBem);
    EXPECT_EQ(lista[0].Item, 2) << "numbered in the order of entry";
}

TEST_F(CadastrosBensDividasARTest, DividasNumeradasPorConjuntoNaOrdemDeEntrada)
{
    // One debt goes to Brasil and two to Exterior, so the expected numbers are 1, 1 and 2:
    // counting starts again in each set. Each debt raises a single issue, the missing description.
    // Paying 100 with no debt contracted raises none.
    for (bool exterior : {false, true, true}) {
        auto divida = std::make_unique<DividaAR>();
        divida->SetPagaAnoAtual(100);
        dividas.Incluir(id, std::move(divida), exterior);
    }
    ListaPendencias lista;
    dividas.Validar(id, lista);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(teste::Resumir({lista[0]}, FichaDividasBrasil, 1).size(), 1u);
    EXPECT_EQ(teste::Resumir({lista[1]}, FichaDividasExterior, 1).size(), 1u);
    EXPECT_EQ(teste::Resumir({lista[2]}, FichaDividasExterior, 2).size(), 1u);

    DividaAR *primeira = dividas.Recuperar(id, true, OrdemEntrada)->Primeiro();
    // The exclusion ends the use of primeira, and the update below fetches the debt that is now
    // first. One debt stays in each set, so the exclusion touched Exterior alone.
    dividas.Excluir(id, primeira, true);
    dividas.Atualizar(id, dividas.Recuperar(id, true, OrdemEntrada)->Primeiro(), true);
    dividas.Salvar(id, true);
    EXPECT_EQ(dividas.Recuperar(id, true, OrdemEntrada)->Quantidade(), 1);
    EXPECT_EQ(dividas.Recuperar(id, false, OrdemEntrada)->Quantidade(), 1);
    // The count is 1 because of the explicit Salvar; including, excluding and updating do not
    // save.
    EXPECT_EQ(repositorioDividas->Lista(true).salvamentos, 1);
}

} // namespace
} // namespace zirk
