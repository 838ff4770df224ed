/*
 * Checks how a keyed list of income rows moves between a repository, the XML document held open by
 * the store and the declaration file on disk. The fixture writes two declarations, and each test
 * loads a list with Recuperar, changes it in memory and looks either at the open document or at
 * the saved text. Recuperar has to come before Salvar, Excluir and Atualizar for the same
 * declaration, and the error test pins the messages given otherwise. Key numbering is followed
 * through the list's own counter, which is stored beside the rows.
 */
#include "store/declaration/RendLucrosDividendosXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

constexpr const char *Lista = "RendLucrosDividendos";

// Keeps document order, so one vector comparison checks both which children exist and where they
// stand.
std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// Goes through the setters, so a CNPJ may be passed with punctuation: 11.222.333/0001-81 ends up
// in the file as 11222333000181.
std::unique_ptr<RendLucrosDividendos> Linha(int chave, const std::string &tipo, const std::string &cnpj,
                                            const std::string &nome, double valor)
{
    auto linha = std::make_unique<RendLucrosDividendos>();
    linha->SetChave(chave);
    linha->SetTipo(tipo);
    linha->SetCNPJ(cnpj);
    linha->SetNome(nome);
    linha->SetValor(valor);
    return linha;
}

class RendLucrosDividendosXMLTest : public ::testing::Test
{
protected:
    RendLucrosDividendosXMLTest()
    {
        // A holds the element the list must follow and B lacks it, which gives both placement
        // cases.
        ambiente.EscreverDeclaracao("A", "Ana", "<RendTribExclusiva/><RendAplicFin/><Dependentes/>");
        ambiente.EscreverDeclaracao("B", "Bia", "<Dependentes/>");
    }

    // The root belongs to whichever declaration the store has open, so its content changes after a
    // Recuperar for another one.
    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }

    // Declaration order matters here: the store needs the directory of ambiente, and the
    // repository needs the store.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    RepositorioRendLucrosDividendosXML repositorio {store};
    IdDeclaracao a {"A"}, b {"B"};
};

TEST_F(RendLucrosDividendosXMLTest, ListaCriadaSozinhaDepoisDeRendTribExclusiva)
{
    auto it = repositorio.Recuperar(a, Lista);
    EXPECT_EQ(it->Quantidade(), 0);
    EXPECT_EQ(it->GetUltimoNroOrdem(), 0);
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendTribExclusiva", "RendLucrosDividendos",
                                         "RendAplicFin", "Dependentes"}));
    // B has no RendTribExclusiva to follow, so the new element goes last.
    repositorio.Recuperar(b, Lista);
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Dependentes", "RendLucrosDividendos"}));
}

TEST_F(RendLucrosDividendosXMLTest, IdaEVoltaComAsChaves)
{
    auto it = repositorio.Recuperar(a, Lista);
    // The counter hands out 1, 2 and 3 to the first three rows. The fourth row takes the fixed key
    // 0 and leaves the counter alone, so 3 is what gets saved.
    repositorio.Incluir(
        a,
        Linha(it->IncrementarUltimoNroOrdem(), "Titular", "11.222.333/0001-81", "Empresa & Filhos", 1500.5),
        Lista);
    repositorio.Incluir(a, Linha(it->IncrementarUltimoNroOrdem(), "Dependente", "", "Outra", 0.1), Lista);
    repositorio.Incluir(a, Linha(it->IncrementarUltimoNroOrdem(), "Titular", "", "Removida", 1), Lista);
    repositorio.Incluir(a, Linha(0, "Titular", "", "", 0), Lista); // Tipo alone: blank, never written
    // Positions count from zero and keys from one: item 2 is the third row, "Removida", with key
    // 3.
    repositorio.Excluir(a, it->GetItem(2), Lista);
    repositorio.Salvar(a, Lista);
    // The counter stays at 3 although the highest key left is 2. Decimals use a comma, and an
    // empty CNPJ is still written as an attribute.
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"))
                  .find("<RendLucrosDividendos ultimoNroOrdem=\"3\"><RendLucrosDividendos Chave=\"1\" "
                        "Tipo=\"Titular\" "
                        "CNPJ=\"11222333000181\" Nome=\"Empresa &amp; Filhos\" "
                        "Valor=\"1500,5\"/><RendLucrosDividendos "
                        "Chave=\"2\" Tipo=\"Dependente\" CNPJ=\"\" Nome=\"Outra\" "
                        "Valor=\"0,1\"/></RendLucrosDividendos>"),
              std::string::npos);

    // A new store over the same directory has to read the disk, so the first repository's memory
    // cannot hide a saving error.
    RepositorioRendLucrosDividendosXML lido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    auto relido = lido.Recuperar(a, Lista);
    ASSERT_EQ(relido->Quantidade(), 2);
    RendLucrosDividendos *linha = relido->Primeiro();
    EXPECT_EQ(linha->GetChave(), 1);
    EXPECT_EQ(linha->GetTipo(), "Titular");
    EXPECT_EQ(linha->GetCNPJ(), "11222333000181");
    EXPECT_EQ(linha->GetNome(), "Empresa & Filhos");
    EXPECT_EQ(linha->GetValor(), 1500.5);
    EXPECT_EQ(relido->Ultimo()->GetChave(), 2);
    EXPECT_EQ(relido->Ultimo()->GetTipo(), "Dependente");
    EXPECT_EQ(relido->Ultimo()->GetValor(), 0.1);
    // The stored 3 gives 4; a counter rebuilt from the remaining keys 1 and 2 would have given 3
    // again.
    EXPECT_EQ(relido->IncrementarUltimoNroOrdem(), 4) << "the removed key is not handed out again";
}

TEST_F(RendLucrosDividendosXMLTest, LeituraDoDocumento)
{
    // The stranger Outro has the highest key, 9, so the counter expected below also shows that
    // ignored children do not raise it. The rows have descending keys, 4 then 2, to show that
    // document order is kept.
    ambiente.EscreverDeclaracao(
        "C", "",
        "<RendLucrosDividendos ultimoNroOrdem=\"x\">"
        "<RendLucrosDividendos Chave=\"4\" Tipo=\"Dependente\" CNPJ=\"11.222.333/0001-81\" "
        "Nome=\"A\" Valor=\"abc\"/><Outro Chave=\"9\"/>"
        "<RendLucrosDividendos Chave=\"2\" Tipo=\"Titular\" Valor=\"12,5\"/>"
        "</RendLucrosDividendos>");
    IdDeclaracao c("C");
    auto it = repositorio.Recuperar(c, Lista);
    ASSERT_EQ(it->Quantidade(), 2) << "children with another name are ignored";
    EXPECT_EQ(it->Primeiro()->GetTipo(), "Dependente");
    EXPECT_EQ(it->Primeiro()->GetCNPJ(), "11222333000181") << "read through SetCNPJ";
    EXPECT_EQ(it->Primeiro()->GetValor(), 0) << "a value that is not a number reads as 0";
    EXPECT_EQ(it->Ultimo()->GetTipo(), "Titular");
    EXPECT_EQ(it->Ultimo()->GetValor(), 12.5);
    EXPECT_EQ(it->GetUltimoNroOrdem(), 4) << "an unreadable counter counts as 0, then follows the keys";
}

TEST_F(RendLucrosDividendosXMLTest, ErrosDoRepositorio)
{
    const std::string r = "Repositório XML - ";
    // Nothing is loaded yet. The null rows in the next two calls do not matter, because the
    // missing Recuperar is what gets reported.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(a, Lista); }),
              r + "Salvar RendLucrosDividendos antes de Recuperar RendLucrosDividendos");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Excluir(a, nullptr, Lista); }),
              r + "Excluir RendLucrosDividendos antes de Recuperar RendLucrosDividendos");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Atualizar(a, nullptr, Lista); }),
              r + "Atualizar RendLucrosDividendos antes de Recuperar RendLucrosDividendos");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Recuperar(a, "RendOutros"); }),
              r + "Lista de RendLucrosDividendos desconhecida: RendOutros");

    // A key must be a whole number. Unlike a bad Valor, which reads as 0, the key "1,5" makes the
    // whole load fail.
    ambiente.EscreverDeclaracao(
        "C", "", "<RendLucrosDividendos><RendLucrosDividendos Chave=\"1,5\"/></RendLucrosDividendos>");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(
                  [&] { repositorio.Recuperar(IdDeclaracao("C"), Lista); }),
              r + "Erro carregando cache local de RendLucrosDividendos");
    // A failed load leaves the cache slot empty, so no half-read list can be handed out later.
    EXPECT_EQ(
        store->GetCache(TipoCacheDaLista<ListaRendLucrosDividendosXML>(ListaRendLucrosDividendosXML::Lista)),
        nullptr);
}

TEST_F(RendLucrosDividendosXMLTest, SalvarSemOElementoORecria)
{
    repositorio.Recuperar(a, Lista);
    repositorio.Incluir(a, Linha(1, "Titular", "", "Empresa", 1), Lista);
    // Takes the element out of the open document while the list stays cached. Salvar must put it
    // back in its proper place, after RendTribExclusiva, and not at the end.
    Raiz().remove_child(Lista);
    repositorio.Salvar(a, Lista);
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendTribExclusiva", "RendLucrosDividendos",
                                         "RendAplicFin", "Dependentes"}));
    EXPECT_EQ(NomesFilhos(Raiz().child(Lista)), (std::vector<std::string> {"RendLucrosDividendos"}));
}

} // namespace
} // namespace zirk
