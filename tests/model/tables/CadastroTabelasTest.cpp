/*
 * Tests the registry of code tables: the single shared instance, and the checks that a code exists
 * in a table. Each test writes small table files into its own folder and reads them through a file
 * repository.
 */
#include "model/tables/CadastroTabelas.h"

#include "PastaTabelas.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

class CadastroTabelasTest : public teste::PastaTabelasTest
{
};

TEST_F(CadastroTabelasTest, InstanciaSemCadastroConfigurado)
{
    // Drops any registry left from earlier, so that Instancia has nothing to return and must
    // throw.
    CadastroTabelas::Liberar();
    try {
        CadastroTabelas::Instancia();
        FAIL() << "no registry was made";
    } catch (const ECadastroTabelas &erro) {
        EXPECT_STREQ(erro.what(), "Singleton do Cadastro de Tabelas não configurado.");
    }
}

TEST_F(CadastroTabelasTest, UmaUnicaInstancia)
{
    CadastroTabelas &criado = Cadastro();
    EXPECT_EQ(&CadastroTabelas::Instancia(), &criado);
    // A second creation keeps the first registry and its repository.
    auto outro = std::make_shared<RepositorioTabelasArquivo>(pastaTabelas);
    // The new repository is ignored, so code that calls Create late still shares the tables
    // already in use.
    EXPECT_EQ(&CadastroTabelas::Create(outro), &criado);
    EXPECT_EQ(&criado.GetRepositorio(), repositorio.get());
}

TEST_F(CadastroTabelasTest, CodigoComparadoExatamente)
{
    // The code stands at the head of each row, followed directly by the description.
    Escrever("UFs", {"RJRio de Janeiro", "SPSão Paulo"});
    CadastroTabelas &cadastro = CadastroTabelas::Create(repositorio);
    EXPECT_NO_THROW(cadastro.VerificarElemento(ElementoTabela("SP", ""), *cadastro.ObterUFs()));
    // Case, spaces and length all count. Each check gets a new iterator, since a used one would no
    // longer start at the first row.
    for (const char *codigo : {"sp", "SP ", " SP", "S", ""}) {
        SCOPED_TRACE(codigo);
        try {
            cadastro.VerificarElemento(ElementoTabela(codigo, ""), *cadastro.ObterUFs());
            ADD_FAILURE() << "accepted";
        } catch (const ElementoTabelaInvalidoException &erro) {
            EXPECT_STREQ(erro.what(), "Elemento não encontrado na tabela");
        }
    }
    // The search starts at the iterator's cursor.
    IteratorTabela ufs = cadastro.ObterUFs();
    // Moves past RJ, so the search no longer meets it although the table holds it.
    ufs->Proximo();
    EXPECT_THROW(cadastro.VerificarCodigo("RJ", *ufs), ElementoTabelaInvalidoException);
}

TEST_F(CadastroTabelasTest, VerificarRepresentacao)
{
    Escrever("Representacoes", {"001Buenos Aires", "002Santiago"});
    CadastroTabelas &cadastro = Cadastro();
    Representacao representacao;
    representacao.SetCodigo("002");
    EXPECT_NO_THROW(cadastro.VerificarRepresentacao(representacao, *cadastro.ObterRepresentacoes()));
    // The code is text and is not padded with zeros, so 2 does not match 002.
    representacao.SetCodigo("2");
    EXPECT_THROW(cadastro.VerificarRepresentacao(representacao, *cadastro.ObterRepresentacoes()),
                 ElementoTabelaInvalidoException);
}

} // namespace
} // namespace zirk
