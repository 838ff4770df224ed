/*
 * Checks the rows of a declaration's named lists at three levels: a bare row, the collection that
 * hands out row keys, and the registry that finds and changes rows. The registry tests share one
 * in-memory repository with the registry under test, so a row placed straight in the repository is
 * what the registry's lookups then find.
 */
#include "common/model/RepositorioListasMemoria.h"
#include "model/declaration/CadastroRendEspecificacoes.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

std::unique_ptr<RendEspecificacao> Linha(int chave, const std::string &nome, double valor = 0)
{
    auto linha = std::make_unique<RendEspecificacao>();
    linha->SetChave(chave);
    linha->SetNome(nome);
    linha->SetValor(valor);
    return linha;
}

using Repositorio = teste::RepositorioListasMemoria<FamiliaRendEspecificacoes, std::string>;

TEST(RendEspecificacoes, LinhaNovaTemPadroes)
{
    RendEspecificacao linha;
    EXPECT_EQ(linha.GetChave(), 0);
    EXPECT_EQ(linha.GetNome(), "");
    EXPECT_EQ(linha.GetValor(), 0);
    EXPECT_EQ(FamiliaRendEspecificacoes::Listas().size(), 19u);
    EXPECT_EQ(FamiliaRendEspecificacoes::Listas().front(), "RendAplicFin");
    EXPECT_EQ(FamiliaRendEspecificacoes::Listas().back(), "RendIsentoPFImpPagoDependente");
}

TEST(RendEspecificacoes, ContadorDeChaves)
{
    ItensOrdenados<FamiliaRendEspecificacoes> itens;
    ColecaoRendEspecificacoes &colecao = itens.GetColecao();
    // The counter holds the last key given, so incrementing returns the next one: from 0 come 1
    // and 2, and after a set to 7 comes 8.
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 0);
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 1);
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 2);
    colecao.SetUltimoNroOrdem(7);
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 8);

    // A counter set below a key in use (a document written by hand, an older file) would hand that
    // key out again: it follows the largest key instead.
    itens.Incluir(Linha(20, "aluguel"));
    colecao.SetUltimoNroOrdem(3);
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 20);
    EXPECT_EQ(colecao.IncrementarUltimoNroOrdem(), 21);
}

class CadastroRendEspecificacoesTest : public ::testing::Test
{
protected:
    // Declared before the registry, which takes it in its initializer; members are built in
    // declaration order.
    std::shared_ptr<Repositorio> repositorio = std::make_shared<Repositorio>();
    CadastroRendEspecificacoes cadastro {repositorio};
    IdDeclaracao id {"A"};
};

TEST_F(CadastroRendEspecificacoesTest, BuscarPorChave)
{
    // Key 4 is repeated inside the list and key 5 exists only in another list, so a lookup that
    // took the last match or searched across lists would fail below.
    RendEspecificacao *primeira = repositorio->Adicionar(id, "RendOutros", Linha(4, "primeira"));
    repositorio->Adicionar(id, "RendOutros", Linha(4, "mesma chave"));
    RendEspecificacao *outra = repositorio->Adicionar(id, "RendOutros", Linha(9, "outra"));
    repositorio->Adicionar(id, "RendAplicFin", Linha(5, "em outra lista"));

    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendOutros", 4), primeira) << "the first in list order";
    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendOutros", 9), outra);
    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendOutros", 5), nullptr) << "each list apart";
    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendOutros", 0), nullptr);
    EXPECT_EQ(cadastro.BuscarPorChave(IdDeclaracao("B"), "RendOutros", 4), nullptr);
}

TEST_F(CadastroRendEspecificacoesTest, RepassaAoRepositorioComONomeDaLista)
{
    cadastro.Incluir(id, Linha(1, "a"), "RendIsenPoupan");
    cadastro.Incluir(id, Linha(2, "b"), "RendIsenPoupan");
    auto linhas = cadastro.Recuperar(id, "RendIsenPoupan");
    ASSERT_EQ(linhas->Quantidade(), 2);
    EXPECT_EQ(cadastro.Recuperar(id, "RendExcDep")->Quantidade(), 0);

    // The update and the save leave no trace in the rows, so the repository's counters prove they
    // arrived. The removal shows in the collection fetched before it, which then starts at "b".
    cadastro.Atualizar(id, linhas->Primeiro(), "RendIsenPoupan");
    cadastro.Excluir(id, linhas->Primeiro(), "RendIsenPoupan");
    cadastro.Salvar(id, "RendIsenPoupan");
    EXPECT_EQ(linhas->Quantidade(), 1);
    EXPECT_EQ(linhas->Primeiro()->GetNome(), "b");
    EXPECT_EQ(repositorio->atualizacoes, 1);
    EXPECT_EQ(repositorio->salvamentos, 1);
}

} // namespace
} // namespace zirk
