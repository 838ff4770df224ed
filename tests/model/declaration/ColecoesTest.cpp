/*
 * Tests the generic list layer beneath the registries: iterators, lookup by code, sorting, the
 * running key, fixed indices and the removal hook, along with the helper that rethrows expected
 * failures as errors or warnings of a form. ItensOrdenados holds the rows in the order of entry
 * and shows them through one iterator, whose order changes when a sort is applied. Tests therefore
 * often get the iterator first, change the list, and read the new state through the same pointer.
 * The real families cover lookup and sorting; a small family defined here tries keys and indices
 * alone.
 */
#include "common/model/RepositorioListaMemoria.h"
#include "model/common/RelancarNaFicha.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/ItensOrdenados.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

std::unique_ptr<Bem> NovoBem(const std::string &codigo)
{
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo(codigo);
    return bem;
}

using BensOrdenados = ItensOrdenados<FamiliaBens>;

BensOrdenados Bens(std::initializer_list<const char *> codigos)
{
    BensOrdenados bens;
    for (const char *codigo : codigos)
        bens.Incluir(NovoBem(codigo));
    return bens;
}

// Reads by position, so the result gives the order now on display, which may differ from the order
// of entry.
std::vector<std::string> Codigos(const IIteratorBem &it)
{
    std::vector<std::string> r;
    for (int i = 0; i < it.Quantidade(); ++i)
        r.push_back(it.GetItem(i)->GetCodigo());
    return r;
}

TEST(ColecaoItens, PercorreEComparaPorIdentidade)
{
    // Two rows share code 11 on purpose. If the walk compared content, the last row would be found
    // at position 1 and Anterior would return item 0 instead of item 1.
    auto bens = Bens({"12", "11", "11"});
    auto it = bens.GetIterador();
    Bem *primeiro = it->Primeiro(), *ultimo = it->Ultimo();
    EXPECT_EQ(it->Quantidade(), 3);
    EXPECT_EQ(it->Proximo(primeiro), it->GetItem(1));
    EXPECT_EQ(it->Proximo(ultimo), nullptr);
    EXPECT_EQ(it->Anterior(primeiro), nullptr);
    EXPECT_EQ(it->Anterior(ultimo), it->GetItem(1));
    EXPECT_TRUE(it->TemProximo(primeiro));
    EXPECT_FALSE(it->TemProximo(ultimo));
    EXPECT_FALSE(it->TemAnterior(primeiro));
    EXPECT_TRUE(it->TemAnterior(ultimo));

    Bem deOutraLista; // same content, another object
    deOutraLista.SetCodigo("12");
    EXPECT_EQ(it->GetIndice(&deOutraLista), -1);
    // An object that is not in the list must stop the walk. With index -1 taken as a position, the
    // next one would be 0 and the first row would come back as the successor.
    EXPECT_EQ(it->Proximo(&deOutraLista), nullptr);
    EXPECT_FALSE(it->TemProximo(&deOutraLista));
    EXPECT_FALSE(it->TemAnterior(&deOutraLista));
    // Valid positions are 0 to 2; both sides of the range are tried.
    EXPECT_THROW(it->GetItem(3), EListError);
    EXPECT_THROW(it->GetItem(-1), EListError);
}

TEST(ColecaoItens, ListaVazia)
{
    auto bens = Bens({});
    auto it = bens.GetIterador();
    EXPECT_EQ(it->Quantidade(), 0);
    EXPECT_THROW(it->Primeiro(), EListError);
    EXPECT_THROW(it->Ultimo(), EListError);
    // On an empty list the lookup returns null, but on a list with rows that lacks the code it
    // throws, as the next test shows. Callers have to be ready for both outcomes.
    EXPECT_EQ(it->BuscarPorCodigo("11"), nullptr);
}

TEST(ColecaoItens, BuscaPorCodigoDeCadaFamilia)
{
    auto bens = Bens({"12", "11", "11"});
    auto it = bens.GetIterador();
    // With duplicates the first in the current order is returned, here position 1 of 12, 11, 11.
    EXPECT_EQ(it->BuscarPorCodigo("11"), it->GetItem(1));

    auto so12 = Bens({"12"});
    // The first handler that fits is taken, so the two specific types stand before Ezirk. Placed
    // after it, an error or warning derived from Ezirk would pass for a plain lookup failure.
    try {
        so12.GetIterador()->BuscarPorCodigo("11");
        FAIL();
    } catch (const EErroZirk &) {
        FAIL() << "a lookup that finds nothing is neither error nor warning";
    } catch (const EAvisoZirk &) {
        FAIL() << "a lookup that finds nothing is neither error nor warning";
    } catch (const Ezirk &e) {
        EXPECT_EQ(e.Mensagem(), "Bem com código 11 não encontrado.");
    }

    auto dividas = std::make_shared<ListaPossuidora<Divida>>();
    dividas->Adicionar(std::make_unique<Divida>())->SetCodigo("01");
    // The iterator is built directly over a view of the owning list, without ItensOrdenados, to
    // try the lookup of this family alone.
    ColecaoDividas itDividas(Visao(dividas));
    EXPECT_EQ(itDividas.BuscarPorCodigo("01"), (*dividas)[0]);
    try {
        itDividas.BuscarPorCodigo("11");
        FAIL();
    } catch (const Ezirk &e) {
        // The ending follows the gender of the family's noun: "encontrada" here, "encontrado" for
        // Bem.
        EXPECT_EQ(e.Mensagem(), "Divida com código 11 não encontrada.");
    }

    auto doacoes = std::make_shared<ListaPossuidora<Eleicao>>();
    Eleicao *doacao = doacoes->Adicionar(std::make_unique<Eleicao>());
    doacao->SetNI("11222333000181");
    doacao->SetDescricao("11"); // the lookup is by CNPJ, not by any code
    ColecaoEleicoes itDoacoes(Visao(doacoes));
    EXPECT_EQ(itDoacoes.BuscarPorCodigo("11222333000181"), doacao);
    try {
        itDoacoes.BuscarPorCodigo("11");
        FAIL();
    } catch (const Ezirk &e) {
        EXPECT_EQ(e.Mensagem(), "Eleicao com código 11 não encontrado.");
    }
}

TEST(ItensOrdenados, OrdemDeEntradaEPorCodigo)
{
    auto bens = Bens({"21", "x", "11"});
    auto it = bens.GetIterador();
    bens.AplicarOrdenacao(OrdemCodigo);
    EXPECT_EQ(Codigos(*it), (std::vector<std::string> {"x", "11", "21"})); // x counts as 0
    // The list now holds 21, x, 11, 5 in the order of entry. Codes compare as integers, 0, 5, 11,
    // 21; compared as text, 5 would come after 21.
    bens.Incluir(NovoBem("5"));
    bens.AplicarOrdenacao(OrdemAtual); // the display in code order is sorted again
    EXPECT_EQ(Codigos(*it), (std::vector<std::string> {"x", "5", "11", "21"}));
    ASSERT_EQ(bens.Itens().size(), 4u);
    EXPECT_EQ(bens.Itens()[0]->GetCodigo(), "21"); // the order of entry stays underneath
    bens.AplicarOrdenacao(OrdemEntrada);
    EXPECT_EQ(Codigos(*it), (std::vector<std::string> {"21", "x", "11", "5"}));
    EXPECT_EQ(bens.GetIterador(), it) << "one iterator for the life of the list";
}

TEST(ItensOrdenados, ExcluirRetiraDasDuasListas)
{
    auto bens = Bens({"21", "11"});
    bens.AplicarOrdenacao(OrdemCodigo);
    auto it = bens.GetIterador();
    // The row with code 11 is first on display but second in the order of entry. Removal by
    // display position would take 21 out of the underlying list.
    Bem *onze = it->Primeiro();
    EXPECT_TRUE(bens.Excluir(onze));
    EXPECT_EQ(Codigos(*it), (std::vector<std::string> {"21"}));
    EXPECT_EQ(bens.Itens().size(), 1u);
    // A row that was never in the list is refused by the return value, without an exception.
    Bem estranho;
    EXPECT_FALSE(bens.Excluir(&estranho));
}

TEST(Ordenacao, CodigoComoInteiro)
{
    // Text that is not a number, is empty or exceeds 2147483647 gives 0 instead of throwing, so
    // sorting by code can cope with half-filled rows. What counts is the value and not the length:
    // one text of fourteen digits gives 191 because of its leading zeros, the other is too large.
    EXPECT_EQ(CodigoComoInteiro("21"), 21);
    EXPECT_EQ(CodigoComoInteiro("x"), 0);
    EXPECT_EQ(CodigoComoInteiro(""), 0);
    EXPECT_EQ(CodigoComoInteiro("00000000000191"), 191);
    EXPECT_EQ(CodigoComoInteiro("11222333000181"), 0); // does not fit in 32 bits
    EXPECT_EQ(CodigoComoInteiro("2147483647"), 2147483647);
    EXPECT_EQ(CodigoComoInteiro("2147483648"), 0);
}

// A family with a running key and one with a fixed set of rows, to try the generic layers alone.
struct Numerada
{
    int chave = 0;
    int mes = 0;
};
// Brings both optional abilities into one interface, so the collection of this family offers
// ObterPorIndice as well as the key counter.
class IIteratorNumeradas : public IIteradorIndiceFixo<Numerada>, public IContadorNroOrdem
{
};
struct FamiliaNumeradas : FamiliaPadrao<Numerada>
{
    using Iterador = IIteratorNumeradas;
    // Supplies the key that the counter must not fall behind.
    static int NroOrdem(const Numerada &n) { return n.chave; }
    // Indices run from 1 to this number, so 0 and 4 lie outside the set.
    static constexpr int QuantidadeFixa = 3;
    static int Indice(const Numerada &n) { return n.mes; }
    // Makes the row for an index that has none. Its key 0 lets the tests tell it from the rows
    // read with a key.
    static std::unique_ptr<Numerada> NovoNoIndice(int mes)
    {
        return std::make_unique<Numerada>(Numerada {0, mes});
    }
};

std::unique_ptr<Numerada> NovaNumerada(int chave, int mes = 0)
{
    return std::make_unique<Numerada>(Numerada {chave, mes});
}

TEST(ColecaoDe, ContadorNuncaFicaAbaixoDasChavesEmUso)
{
    ItensOrdenados<FamiliaNumeradas> itens;
    auto lidos = std::vector<std::unique_ptr<Numerada>>();
    lidos.push_back(NovaNumerada(4));
    lidos.push_back(NovaNumerada(2));
    itens.Carregar(std::move(lidos));
    // A reference to the live collection: the removal and insertion below have to show up in its
    // counter.
    auto &colecao = itens.GetColecao();
    colecao.SetUltimoNroOrdem(1); // a stored counter behind the rows
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 4);
    Numerada *quatro = colecao.Primeiro();
    // Leaves 2 as the highest key in the list. A counter worked out again from the remaining rows
    // would give 3; the expected next key is 5.
    itens.Excluir(quatro);
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 5) << "a deleted key is not given again";
    colecao.SetUltimoNroOrdem(9);
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 9);
    // A new row with a higher key pulls the counter up from 9 to 20, so the next key is 21.
    itens.Incluir(NovaNumerada(20));
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 21);
}

TEST(ColecaoDe, IndicesFixosSemEntradaNula)
{
    std::vector<std::unique_ptr<Numerada>> lidos;
    // The size before each insertion is added to ten times the month, which gives the keys 30, 1,
    // 32 and 73 and makes the two rows of month 3 distinguishable.
    for (int mes : {3, 0, 3, 7})
        lidos.push_back(NovaNumerada(mes * 10 + static_cast<int>(lidos.size()), mes));
    lidos.push_back(nullptr);
    // Months 0 and 7 lie outside 1 to 3 and are dropped, as is the null entry. Months 1 and 2 get
    // new rows, and of keys 30 and 32 for month 3 the first is kept.
    auto fixos = FixarIndices<FamiliaNumeradas>(std::move(lidos));
    ASSERT_EQ(fixos.size(), 3u);
    EXPECT_EQ(fixos[0]->mes, 1);
    EXPECT_EQ(fixos[1]->mes, 2);
    EXPECT_EQ(fixos[2]->chave, 30) << "the first row of month 3 stays";

    ItensOrdenados<FamiliaNumeradas> itens;
    itens.Carregar(std::move(fixos));
    // The argument is the index, not the position: index 3 is the row at position 2. An index
    // outside the set gives null, where GetItem throws.
    EXPECT_EQ(itens.GetColecao().ObterPorIndice(3)->chave, 30);
    EXPECT_EQ(itens.GetColecao().ObterPorIndice(4), nullptr);
    EXPECT_EQ(itens.GetColecao().ObterPorIndice(0), nullptr);
    EXPECT_THROW(itens.Incluir(nullptr), Exception);
}

TEST(ColecaoDe, IndicesSobrepostosOUltimoVence)
{
    // Starts with three new rows, all with key 0. The cases below share this list and each
    // continues from the result of the one before, so their order matters.
    auto fixos = FixarIndices<FamiliaNumeradas>({});
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<int, int>> lidos; // key, index
        std::vector<int> chaves; // at indices 1 to 3 afterwards
    };
    // Here the last row of an index wins, the reverse of FixarIndices: 31 and then 32 go to index
    // 3, and 32 remains. Row 40 falls outside the set while 11 takes index 1. The third case has
    // four rows for three indices and is refused as a whole, although each of its indices is
    // valid.
    const Caso casos[] = {
        {"o último do índice vence", {{31, 3}, {0, 0}, {32, 3}}, {0, 0, 32}},
        {"índices fora do conjunto caem", {{40, 4}, {11, 1}}, {11, 0, 32}},
        {"lista mais longa que o conjunto não coloca nada", {{1, 1}, {2, 2}, {3, 3}, {4, 1}}, {11, 0, 32}},
        {"lista vazia não muda nada", {}, {11, 0, 32}},
    };
    for (const Caso &caso : casos) {
        std::vector<std::unique_ptr<Numerada>> lidos;
        for (auto [chave, indice] : caso.lidos)
            lidos.push_back(NovaNumerada(chave, indice));
        SobreporIndices<FamiliaNumeradas>(fixos, std::move(lidos));
        std::vector<int> chaves;
        for (const auto &fixo : fixos)
            chaves.push_back(fixo->chave);
        EXPECT_EQ(chaves, caso.chaves) << caso.nome;
        ASSERT_EQ(fixos.size(), 3u);
    }
}

// A registry whose removal has a further step, as the dependants' unlinking of payments.
class CadastroComPasso : public CadastroLista<FamiliaNumeradas>
{
public:
    using CadastroLista::CadastroLista;
    std::vector<int> desvinculadas;

protected:
    // Copies the key instead of keeping a reference, because the row leaves the list in the same
    // removal.
    void AoExcluir(const IdDeclaracao &, Numerada &item) override { desvinculadas.push_back(item.chave); }
};

TEST(CadastroLista, ExcluirSempreExecutaOPassoDaFamilia)
{
    auto repositorio = std::make_shared<teste::RepositorioListaMemoria<FamiliaNumeradas>>();
    IdDeclaracao id("A");
    Numerada *sete = repositorio->Adicionar(id, NovaNumerada(7));
    CadastroComPasso cadastro(repositorio);
    // Removal goes through the base type to show that the virtual step runs whatever type the
    // caller holds.
    CadastroLista<FamiliaNumeradas> &comoBase = cadastro; // whoever holds it
    comoBase.Excluir(id, sete);
    EXPECT_EQ(cadastro.desvinculadas, std::vector<int> {7});
    EXPECT_EQ(repositorio->Recuperar(id, OrdemEntrada)->Quantidade(), 0);
}

TEST(RelancarNaFicha, FalhaEsperadaViraErroOuAvisoDaFicha)
{
    auto falha = [] {
        throw ECpfInvalido("CPF inválido");
    };
    EXPECT_THROW(RelancarNaFicha<ECpfInvalido>(falha), EErroZirk);
    // The extra parentheses keep the preprocessor from reading the comma between the template
    // arguments as one between macro arguments.
    EXPECT_THROW((RelancarNaFicha<ECpfInvalido, EAvisoZirk>(falha)), EAvisoZirk);
    try {
        // A text given here replaces the original message; without it, as in the next block, the
        // message of the caught exception is kept.
        RelancarNaFicha<ECpfInvalido>(falha, "Texto fixo");
        FAIL();
    } catch (const EErroZirk &e) {
        EXPECT_EQ(e.Mensagem(), "Texto fixo");
    }
    try {
        RelancarNaFicha<ECpfInvalido>(falha);
        FAIL();
    } catch (const EErroZirk &e) {
        EXPECT_EQ(e.Mensagem(), "CPF inválido");
    }
    // Another failure passes unchanged.
    EXPECT_THROW(RelancarNaFicha<ECpfInvalido>([] { throw EInOutBasesError("tabela"); }), EInOutBasesError);
    EXPECT_NO_THROW(RelancarNaFicha<ECpfInvalido>([] {}));
}

} // namespace
} // namespace zirk
