/*
 * Exercises the XML asset repository through real declaration files, with two smaller checks on
 * debts and donations. A test loads a list with Recuperar, changes it through Incluir, Excluir or
 * Atualizar, and writes it with Salvar. The repositories of a test share the fixture's store, so
 * they also share its open document and its cache. BensNoArquivo goes round both and parses the
 * file itself, which lets a test tell what is in memory from what has reached the disk. Recuperar
 * must come first for a declaration: the calls made without it here end in ERepositorioXMLError.
 */
#include "store/declaration/BensXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// The defaults give the asset a description and a value, so it does not count as blank and
// survives Salvar even when a test cares about nothing but its code.
std::unique_ptr<Bem> NovoBem(const std::string &codigo, const std::string &descricao = "x", double valor = 1)
{
    auto b = std::make_unique<Bem>();
    b->SetCodigo(codigo);
    b->SetDiscriminacao(descricao);
    b->SetValorAnoAtual(valor);
    return b;
}

class BensXMLTest : public teste::TesteComStore
{
protected:
    // These two children go into A's file and not into B's, so the tests can create the list both
    // between neighbours and at the end of the root.
    BensXMLTest()
        : TesteComStore("<Pagamentos/><Dividas/>")
    {
    }

    // Reads the assets again from the file, through a fresh store and repository.
    std::vector<std::unique_ptr<Bem>> BensNoArquivo(const std::string &chave)
    {
        // The file is parsed into a local document and the list built straight from its node, so
        // the fixture's store and cache take no part. The document is gone on return, so the
        // assets must hold their own values.
        pugi::xml_document documento;
        // The fatal ASSERT form needs a void function, so a failed load is recorded here and the
        // reading goes on.
        EXPECT_TRUE(
            documento.load_file((ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC(chave)).c_str()));
        return FabricaColecaoBens::LerLista(documento.document_element().child("Bens"), IdDeclaracao(chave));
    }
};

TEST_F(BensXMLTest, ListaCriadaNoLugarCerto)
{
    RepositorioBemXML bens(store);
    bens.Recuperar(a, OrdemEntrada);
    // Recuperar alone has already put the missing element into the open document, before anything
    // is saved.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Pagamentos", "Bens", "Dividas"}));
    bens.Salvar(a);
    // The match on adjacent tags checks position and emptiness together: anything written between
    // the three elements would break it.
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("<Pagamentos/><Bens/><Dividas/>"),
              std::string::npos);

    // Without Pagamentos the list is the last child; the donations go right after the assets.
    bens.Recuperar(b, OrdemEntrada);
    RepositorioEleicaoXML doacoes(store);
    doacoes.Recuperar(b, OrdemEntrada);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Bens", "Eleicoes"}));
}

TEST_F(BensXMLTest, BemEmBrancoNaoEhGravado)
{
    RepositorioBemXML bens(store);
    bens.Recuperar(a, OrdemEntrada);
    auto branco = std::make_unique<Bem>();
    branco->SetLocalizacao(Bem::Exterior); // the location alone does not make it filled
    bens.Incluir(a, std::move(branco));
    bens.Incluir(a, NovoBem("21"));
    pugi::xml_node lista = Raiz().child("Bens");
    ASSERT_EQ(AmbienteDeclaracoes::NomesFilhos(lista).size(), 2u) << "added to the document at once";
    // Even a blank asset gets its six attributes in the document, so blankness has to be judged
    // from the values and not from a bare element.
    EXPECT_EQ(std::distance(lista.first_child().attributes_begin(), lista.first_child().attributes_end()), 6);
    EXPECT_EQ(bens.Recuperar(a, OrdemAtual)->Quantidade(), 2) << "and kept in memory";

    // Salvar is the step that drops the blank asset: two children go in and just code 21 reaches
    // the file.
    bens.Salvar(a);
    auto lidos = BensNoArquivo("A");
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0]->GetCodigo(), "21");
    // Without clearing the cache the count could still come from memory and would say nothing
    // about the file.
    store->LimparCache();
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 1);
}

TEST_F(BensXMLTest, ValoresRuinsLidosComoPadrao)
{
    // Between them the two assets cover unparsable numbers, an empty attribute and missing ones.
    // The element in the middle has a code, so it would be counted if the reader went by
    // attributes and not by element name.
    ambiente.EscreverDeclaracao("C", "",
                                "<Bens><Bem Codigo=\"11\" ValorAnoAtual=\"abc\" ValorAnoAnterior=\"1.234,5\" "
                                "Localizacao=\"x\" CodigoPais=\"\"/><Outro Codigo=\"99\"/>"
                                "<Bem Discriminacao=\"y\"/></Bens>");
    // The fixture's store was built before C was written, so it is replaced by one that starts
    // with C in place.
    store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    RepositorioBemXML bens(store);
    auto it = bens.Recuperar(IdDeclaracao("C"), OrdemEntrada);
    ASSERT_EQ(it->Quantidade(), 2) << "children with another name are ignored";
    Bem *primeiro = it->Primeiro();
    EXPECT_EQ(primeiro->GetValorAnoAtual(), 0);
    // The text 1.234,5 gives 0 and not 1.234: a number followed by other characters is refused as
    // a whole, not read up to the first bad one.
    EXPECT_EQ(primeiro->GetValorAnoAnterior(), 0);
    EXPECT_EQ(primeiro->GetLocalizacao(), 0);
    EXPECT_EQ(primeiro->GetCodigoPais(), 0);
    EXPECT_EQ(primeiro->GetDiscriminacao(), "");
    EXPECT_EQ(it->Ultimo()->GetCodigo(), "");
}

TEST_F(BensXMLTest, OrdenacaoNaoMudaOArquivo)
{
    RepositorioBemXML bens(store);
    bens.Recuperar(a, OrdemEntrada);
    for (const char *codigo : {"21", "x", "11"})
        bens.Incluir(a, NovoBem(codigo));
    auto it = bens.Recuperar(a, OrdemCodigo);
    // The code x is not a number and sorts ahead of 11 and 21, although it was included between
    // them.
    EXPECT_EQ(Campos(*it, &Bem::GetCodigo), (std::vector<std::string> {"x", "11", "21"}));
    bens.Salvar(a);
    std::vector<std::string> gravados;
    for (const auto &bem : BensNoArquivo("A"))
        gravados.push_back(bem->GetCodigo());
    // Salvar keeps the order of inclusion, 21, x, 11, even while the collection is sorted by code.
    EXPECT_EQ(gravados, (std::vector<std::string> {"21", "x", "11"}));
    bens.MudarOrdenacao(a, OrdemEntrada);
    // The iterator was obtained before the change of order and still shows it, so it looks at the
    // live collection and not at a copy.
    EXPECT_EQ(Campos(*it, &Bem::GetCodigo), (std::vector<std::string> {"21", "x", "11"}));
}

TEST_F(BensXMLTest, OperacoesAntesDeRecuperar)
{
    RepositorioBemXML bens(store);
    auto it = bens.Recuperar(a, OrdemEntrada);
    bens.Incluir(a, NovoBem("11"));
    Bem *bem = it->Primeiro();
    // Just A has been loaded. Passing B with an asset of A must fail on the missing load, before
    // the asset is touched.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { bens.Excluir(b, bem); }),
              "Repositório XML - Excluir Bens antes de Recuperar Bens");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { bens.Atualizar(b, bem); }),
              "Repositório XML - Atualizar Bens antes de Recuperar Bens");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { bens.Salvar(b); }),
              "Repositório XML - Salvar Bens antes de Recuperar Bens");
    EXPECT_EQ(it->Quantidade(), 1) << "nothing changed";

    RepositorioDividaXML dividas(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { dividas.Salvar(a); }),
              "Repositório XML - Salvar Dividas antes de Recuperar Dividas");
    RepositorioEleicaoXML doacoes(store);
    // The null pointer is harmless here because the check for a loaded list comes first.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { doacoes.Excluir(a, nullptr); }),
              "Repositório XML - Excluir Eleicoes antes de Recuperar Eleicoes");
}

TEST_F(BensXMLTest, ExcluirSoValeDepoisDeSalvar)
{
    RepositorioBemXML bens(store);
    auto it = bens.Recuperar(a, OrdemEntrada);
    bens.Incluir(a, NovoBem("11"));
    bens.Incluir(a, NovoBem("12"));
    bens.Salvar(a);
    bens.Excluir(a, it->Primeiro());
    EXPECT_EQ(Campos(*it, &Bem::GetCodigo), (std::vector<std::string> {"12"}));
    // The exclusion shows in memory at once, but the file keeps both assets until the next Salvar.
    EXPECT_EQ(BensNoArquivo("A").size(), 2u);
    bens.Salvar(a);
    EXPECT_EQ(BensNoArquivo("A").size(), 1u);
}

TEST_F(BensXMLTest, CacheLidoUmaVezAteOStoreEsquecer)
{
    RepositorioBemXML bens(store);
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 0);
    // The file is rewritten behind the store's back, so a count of 1 would mean that the
    // repository had gone back to the disk.
    ambiente.EscreverDeclaracao("A", "Ana", "<Pagamentos/><Bens><Bem Codigo=\"11\"/></Bens>");
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 0) << "nothing read from disk while cached";
    // The cache is cleared on the store, not on the repository, yet the repository reloads: its
    // list is good just as long as the store's cache.
    store->LimparCache();
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 1) << "read again";
}

TEST_F(BensXMLTest, TrocaDeDeclaracaoRecarrega)
{
    RepositorioBemXML bens(store);
    bens.Recuperar(a, OrdemEntrada);
    bens.Incluir(a, NovoBem("11"));
    auto itB = bens.Recuperar(b, OrdemEntrada); // opens B: A's documents are written first
    EXPECT_EQ(itB->Quantidade(), 0);
    EXPECT_EQ(BensNoArquivo("A").size(), 1u) << "an included asset is already in A's document";
    // Going back to A reloads it from its file, where the asset is found although Salvar was not
    // called.
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 1);
}

TEST_F(BensXMLTest, ErroDoStorePassaComSeuTexto)
{
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao>\n <A b=c/>\n</Declaracao>\n");
    RepositorioBemXML bens(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { bens.Recuperar(b, OrdemEntrada); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7");
    EXPECT_FALSE(bens.PodeAbrirDeclaracao(b));
    EXPECT_TRUE(bens.PodeAbrirDeclaracao(a));
    EXPECT_EQ(bens.Recuperar(a, OrdemEntrada)->Quantidade(), 0) << "the next call tries again";
}

TEST_F(BensXMLTest, DestruicaoNaoGravaAlteracoesSemSalvar)
{
    {
        // The inner block ends the repository's life before the file is read, while the store
        // lives on. Code 11 was saved and 12 was only passed to Atualizar, so finding 11 shows
        // that neither Atualizar nor the destructor writes.
        RepositorioBemXML bens(store);
        auto it = bens.Recuperar(a, OrdemEntrada);
        bens.Incluir(a, NovoBem("11"));
        bens.Salvar(a);
        it->Primeiro()->SetCodigo("12");
        bens.Atualizar(a, it->Primeiro());
    }
    auto lidos = BensNoArquivo("A");
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0]->GetCodigo(), "11");
}

} // namespace
} // namespace zirk
