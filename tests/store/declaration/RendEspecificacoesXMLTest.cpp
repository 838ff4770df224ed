/*
 * Exercises the repository of named row lists against real declaration files in a test directory.
 * A test loads a list with Recuperar, changes it through Incluir, Atualizar or Excluir, and writes
 * it with Salvar, passing the declaration and the list name on each call. Results are then checked
 * in the iterator held in memory, in the document the store keeps, or in the file itself, read
 * through pugixml or a second store. The fixture's repository and the tests share one store, so
 * its document and cached loads carry over from one call to the next within a test.
 */
#include "store/declaration/RendEspecificacoesXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <set>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// Has to hand out the same vector on each call: ComAsListas takes begin and end from two separate
// calls, and they must form one range.
const std::vector<std::string> &Listas()
{
    return FamiliaRendEspecificacoes::Listas();
}

// Gives the names of the direct children in document order. A null node handle yields an empty
// vector, just as an element without children does.
std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// The root's children as the declaration had them, with the nineteen lists in place of `marca`.
std::vector<std::string> ComAsListas(std::vector<std::string> filhos, const std::string &marca)
{
    // The marker must be present, because erase does not accept the end iterator.
    auto pos = std::find(filhos.begin(), filhos.end(), marca);
    pos = filhos.erase(pos);
    // erase returned the place right after the marker, so the names land where it stood. With the
    // marker last, as for declaration B, that place is the end and the lists are appended.
    filhos.insert(pos, Listas().begin(), Listas().end());
    return filhos;
}

// The row travels to Incluir as a temporary unique_ptr, so a test that needs it afterwards fetches
// it from the iterator, for example with Primeiro().
std::unique_ptr<RendEspecificacao> Linha(int chave, const std::string &nome, double valor)
{
    auto linha = std::make_unique<RendEspecificacao>();
    linha->SetChave(chave);
    linha->SetNome(nome);
    linha->SetValor(valor);
    return linha;
}

std::vector<std::string> Nomes(const IIteratorRendEspecificacoes &it)
{
    std::vector<std::string> r;
    for (int i = 0; i < it.Quantidade(); ++i)
        r.push_back(it.GetItem(i)->GetNome());
    return r;
}

// Declarations A and B cover the two placements of the list group: A has a RendTribExclusiva
// element for the lists to follow, B has none.
class RendEspecificacoesXMLTest : public ::testing::Test
{
protected:
    RendEspecificacoesXMLTest()
    {
        // The member initialisers have already run here, so the store was built before these two
        // files were written. Their content is read later, when a test calls Recuperar.
        ambiente.EscreverDeclaracao("A", "Ana", "<RendTribExclusiva/><Dependentes/><Pagamentos/>");
        ambiente.EscreverDeclaracao("B", "Bia", "<Pagamentos/>");
    }

    // Asks the store for the root on each call, since the document changes when another
    // declaration is loaded: after Recuperar(b, ...) this is the root of B.
    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }

    // The list element as the declaration's file has it.
    pugi::xml_node NoArquivo(const std::string &chave, const std::string &lista)
    {
        // Each call loads into the same `arquivo` member, which discards the previous document. A
        // node returned by an earlier call must not be used after the next one.
        EXPECT_TRUE(
            arquivo.load_file((ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC(chave)).c_str()));
        return arquivo.document_element().child(lista.c_str());
    }

    // Must stay ahead of the store, whose initialiser asks it for the directory. Destruction runs
    // in reverse, so the repository and the fixture's hold on the store go first.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    RepositorioRendEspecificacaoXML repositorio {store};
    IdDeclaracao a {"A"}, b {"B"};
    pugi::xml_document arquivo;
};

TEST_F(RendEspecificacoesXMLTest, PrimeiraLeituraCriaAsDezenoveListas)
{
    auto it = repositorio.Recuperar(a, "RendOutros");
    EXPECT_EQ(it->Quantidade(), 0);
    EXPECT_EQ(it->GetUltimoNroOrdem(), 0);
    // IdDeclaracao is not part of the strings given to EscreverDeclaracao, yet it stands in the
    // loaded document, so the expected names have to include it.
    const auto esperado
        = ComAsListas({"IdDeclaracao", "RendTribExclusiva", "*", "Dependentes", "Pagamentos"}, "*");
    EXPECT_EQ(NomesFilhos(Raiz()), esperado);
    // pugixml returns a null attribute for an element without attributes, so this shows that
    // creating the lists writes no ultimoNroOrdem yet.
    EXPECT_EQ(Raiz().child("RendAplicFin").first_attribute(), pugi::xml_attribute()) << "made empty";

    repositorio.Recuperar(a, "RendAplicFin");
    EXPECT_EQ(NomesFilhos(Raiz()), esperado) << "nothing made twice";

    // Without RendTribExclusiva the lists close the document, in the same order.
    repositorio.Recuperar(b, "RendExcDep");
    EXPECT_EQ(NomesFilhos(Raiz()), ComAsListas({"IdDeclaracao", "Pagamentos", "*"}, "*"));
}

TEST(ListaRendEspecificacoesXML, CadaListaNoSeuSlot)
{
    // The set drops duplicates, so its size matches the number of keys only when each list maps to
    // a slot of its own. With a shared slot, loading one list would displace the other.
    std::set<int> slots;
    for (const std::string &lista : ListaRendEspecificacoesXML::Chaves())
        slots.insert(TipoCacheDaLista<ListaRendEspecificacoesXML>(lista));
    EXPECT_EQ(slots.size(), ListaRendEspecificacoesXML::Chaves().size());
}

TEST_F(RendEspecificacoesXMLTest, IdaEVoltaDeCadaLista)
{
    // Fills and saves the lists one after another through one store, so a Salvar that damaged a
    // list saved earlier would show when they are read back below.
    for (size_t i = 0; i < Listas().size(); ++i) {
        const std::string &lista = Listas()[i];
        repositorio.Recuperar(a, lista);
        // The amount depends on the index, so rows that end up in the wrong list are noticed. The
        // name carries accented letters and markup characters to exercise encoding and escaping.
        repositorio.Incluir(a, Linha(1, "Aplicação nº " + lista + " & <juros>", 100.25 * (i + 1)), lista);
        repositorio.Incluir(a, Linha(2, "", 0.01), lista);
        repositorio.Salvar(a, lista);
    }
    // A new store has an empty cache, so what follows comes from the disk and not from the rows
    // still in memory.
    auto outroStore = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    RepositorioRendEspecificacaoXML lido(outroStore);
    for (size_t i = 0; i < Listas().size(); ++i) {
        const std::string &lista = Listas()[i];
        auto it = lido.Recuperar(a, lista);
        // Stops the test on a wrong count, because the checks below dereference the first and last
        // rows.
        ASSERT_EQ(it->Quantidade(), 2) << lista;
        EXPECT_EQ(it->Primeiro()->GetChave(), 1) << lista;
        EXPECT_EQ(it->Primeiro()->GetNome(), "Aplicação nº " + lista + " & <juros>");
        EXPECT_EQ(it->Primeiro()->GetValor(), 100.25 * (i + 1)) << lista;
        EXPECT_EQ(it->Ultimo()->GetChave(), 2) << lista;
        EXPECT_EQ(it->Ultimo()->GetValor(), 0.01) << lista;
        EXPECT_EQ(it->GetUltimoNroOrdem(), 2) << lista;
    }
    // Pins the exact text: a decimal comma, & and < escaped, > left as it is, and no whitespace
    // between elements. RendOutros is the second list, hence 100.25 * 2 = 200.5, written "200,5".
    // The counter is 2 although no test code incremented it, because it covers the largest key.
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"))
                  .find("<RendOutros ultimoNroOrdem=\"2\"><RendEspecificacao Chave=\"1\" "
                        "Nome=\"Aplicação nº RendOutros &amp; &lt;juros>\" Valor=\"200,5\"/>"
                        "<RendEspecificacao Chave=\"2\" Nome=\"\" Valor=\"0,01\"/></RendOutros>"),
              std::string::npos);
}

TEST_F(RendEspecificacoesXMLTest, ContadorDaListaSobreviveAoSalvar)
{
    // Two opposite cases: RendOutros has a counter of 7, ahead of its largest key 6, while
    // RendAplicFin has a counter of 1, behind its key 5.
    ambiente.EscreverDeclaracao("C", "",
                                "<RendTribExclusiva/><RendOutros ultimoNroOrdem=\"7\">"
                                "<RendEspecificacao Chave=\"3\" Nome=\"a\" Valor=\"1\"/>"
                                "<RendEspecificacao Chave=\"6\" Nome=\"b\" Valor=\"2\"/></RendOutros>"
                                "<RendAplicFin ultimoNroOrdem=\"1\">"
                                "<RendEspecificacao Chave=\"5\" Nome=\"c\" Valor=\"3\"/></RendAplicFin>");
    IdDeclaracao c("C");
    auto it = repositorio.Recuperar(c, "RendOutros");
    EXPECT_EQ(Nomes(*it), (std::vector<std::string> {"a", "b"}));
    // The stored 7 wins over the largest key 6, so a number used by a row that is gone is not
    // given out again.
    EXPECT_EQ(it->GetUltimoNroOrdem(), 7);
    EXPECT_EQ(it->IncrementarUltimoNroOrdem(), 8);
    // No row was touched, only the counter, and the save must still carry the 8 to the file.
    repositorio.Salvar(c, "RendOutros");
    EXPECT_EQ(NoArquivo("C", "RendOutros").attribute("ultimoNroOrdem").as_string(), std::string("8"));

    // A counter behind the keys in use would hand a key out again: it starts at the largest key.
    auto aplicacoes = repositorio.Recuperar(c, "RendAplicFin");
    EXPECT_EQ(aplicacoes->IncrementarUltimoNroOrdem(), 6);
    repositorio.Incluir(c, Linha(6, "d", 4), "RendAplicFin");
    EXPECT_EQ(Raiz().child("RendAplicFin").attribute("ultimoNroOrdem").as_string(), std::string("6"))
        << "the row's key is in the document at once, and so is the counter that covers it";
    repositorio.Salvar(c, "RendAplicFin");

    RepositorioRendEspecificacaoXML lido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    // The counters continue from what was saved: 8 gives 9 here, and 6 gives 7 for the other list.
    EXPECT_EQ(lido.Recuperar(c, "RendOutros")->IncrementarUltimoNroOrdem(), 9);
    EXPECT_EQ(lido.Recuperar(c, "RendAplicFin")->IncrementarUltimoNroOrdem(), 7);
}

TEST_F(RendEspecificacoesXMLTest, LinhaEmBrancoNaoEhGravada)
{
    repositorio.Recuperar(a, "RendIsenPoupan");
    // Only this first row is blank in key, name and value together. The next three each differ
    // from it in one field, so a single non-blank field is enough to keep a row; a name of one
    // space counts as content. Key 0 occurs more than once and is accepted.
    repositorio.Incluir(a, Linha(0, "", 0), "RendIsenPoupan");
    repositorio.Incluir(a, Linha(3, "", 0), "RendIsenPoupan");
    repositorio.Incluir(a, Linha(0, "", 5), "RendIsenPoupan");
    repositorio.Incluir(a, Linha(0, " ", 0), "RendIsenPoupan");
    repositorio.Salvar(a, "RendIsenPoupan");
    std::vector<std::string> gravadas;
    for (pugi::xml_node linha : NoArquivo("A", "RendIsenPoupan").children())
        gravadas.push_back(std::string(linha.attribute("Chave").value()) + "|"
                           + linha.attribute("Nome").value() + "|" + linha.attribute("Valor").value());
    EXPECT_EQ(gravadas, (std::vector<std::string> {"3||0", "0||5", "0| |0"}));
}

TEST_F(RendEspecificacoesXMLTest, ChaveIlegivelFalhaACargaDaLista)
{
    // The bad key follows a good row, so the load fails after one row has been read. The list must
    // then be dropped as a whole, not kept with a single row.
    ambiente.EscreverDeclaracao("C", "",
                                "<RendTribExclusiva/><Rend13Dependentes>"
                                "<RendEspecificacao Chave=\"1\" Nome=\"a\" Valor=\"1\"/>"
                                "<RendEspecificacao Chave=\"x\" Nome=\"b\" Valor=\"2\"/>"
                                "</Rend13Dependentes>");
    IdDeclaracao c("C");
    // Loaded first so that the test can tell a failure confined to one slot from one that clears
    // the other lists too.
    repositorio.Recuperar(c, "RendOutros");
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Recuperar(c, "Rend13Dependentes"); }),
        "Repositório XML - Erro carregando cache local de RendEspecificacoes");
    EXPECT_EQ(store->GetCache(TipoCacheDaLista<ListaRendEspecificacoesXML>("Rend13Dependentes")), nullptr)
        << "the failed list's slot is emptied";
    EXPECT_NE(store->GetCache(TipoCacheDaLista<ListaRendEspecificacoesXML>("RendOutros")), nullptr)
        << "another list keeps its load";
    // The failed load left nothing to save, so Salvar answers as if Recuperar had never been
    // called.
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(c, "Rend13Dependentes"); }),
        "Repositório XML - Salvar RendEspecificacoes antes de Recuperar RendEspecificacoes");

    // Repairs the document in the store, not the file. The declaration is still the loaded one, so
    // the next Recuperar builds the list from this document.
    Raiz().child("Rend13Dependentes").last_child().attribute("Chave").set_value("2");
    EXPECT_EQ(Nomes(*repositorio.Recuperar(c, "Rend13Dependentes")), (std::vector<std::string> {"a", "b"}))
        << "the next Recuperar loads again";

    // A row without a key does not load either.
    Raiz().child("Rend13Dependentes").last_child().remove_attribute("Chave");
    // The load just above succeeded and is cached. Without emptying the slot, Recuperar could
    // return that list and never look at the row that lost its key.
    store->SetCache(nullptr, TipoCacheDaLista<ListaRendEspecificacoesXML>("Rend13Dependentes"));
    EXPECT_THROW(repositorio.Recuperar(c, "Rend13Dependentes"), ERepositorioXMLError);
}

TEST_F(RendEspecificacoesXMLTest, OperacoesAntesDeRecuperarALista)
{
    auto aplicacoes = repositorio.Recuperar(a, "RendAplicFin");
    repositorio.Incluir(a, Linha(1, "a", 1), "RendAplicFin");
    RendEspecificacao *linha = aplicacoes->Primeiro();
    const std::string r = "Repositório XML - ";
    // The declaration is loaded and the row exists, but in RendAplicFin. What counts is whether
    // the list named in the call was loaded.
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Excluir(a, linha, "RendOutros"); }),
        r + "Excluir RendEspecificacoes antes de Recuperar RendEspecificacoes");
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Atualizar(a, linha, "RendOutros"); }),
        r + "Atualizar RendEspecificacoes antes de Recuperar RendEspecificacoes");
    // The list is loaded, but for declaration A, so saving it for B is refused.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(b, "RendAplicFin"); }),
              r + "Salvar RendEspecificacoes antes de Recuperar RendEspecificacoes");
    // An unknown name gets its own message, even from Recuperar, which has no earlier load to
    // require.
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Recuperar(a, "RendInventada"); }),
        r + "Lista de RendEspecificacoes desconhecida: RendInventada");
    EXPECT_EQ(
        teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Incluir(a, Linha(1, "x", 1), ""); }),
        r + "Lista de RendEspecificacoes desconhecida: ");
    EXPECT_EQ(aplicacoes->Quantidade(), 1) << "nothing changed";
}

// Each list keeps its own load: working on another list of the declaration no longer drops the
// changes a list holds only in memory.
TEST_F(RendEspecificacoesXMLTest, TrocarDeListaNaoPerdeAlteracoes)
{
    auto outros = repositorio.Recuperar(a, "RendOutros");
    repositorio.Incluir(a, Linha(1, "a", 1), "RendOutros");
    repositorio.Incluir(a, Linha(2, "b", 2), "RendOutros");
    // Puts both rows in the file, so that the deletion and the new value below exist only in
    // memory and would be lost by a reload.
    repositorio.Salvar(a, "RendOutros");
    repositorio.Excluir(a, outros->Primeiro(), "RendOutros");
    // With row "a" deleted, the first row is now "b", whose value goes from 2 to 20.
    outros->Primeiro()->SetValor(20);
    repositorio.Atualizar(a, outros->Primeiro(), "RendOutros");

    repositorio.Recuperar(a, "RendAplicFin");
    repositorio.Incluir(a, Linha(1, "c", 3), "RendAplicFin");
    // Compares pointers: the second Recuperar must return the very list loaded before, with its
    // pending changes, and not a fresh one with equal rows.
    EXPECT_EQ(repositorio.Recuperar(a, "RendOutros"), outros);
    EXPECT_EQ(Nomes(*outros), (std::vector<std::string> {"b"}));
    EXPECT_EQ(outros->Primeiro()->GetValor(), 20);
    EXPECT_TRUE(repositorio.Modificada("RendOutros"));
    EXPECT_TRUE(repositorio.Modificada("RendAplicFin"));

    repositorio.Salvar(a, "RendOutros");
    // Salvar clears the modified mark of the list it was given and leaves that of RendAplicFin
    // set.
    EXPECT_FALSE(repositorio.Modificada("RendOutros"));
    EXPECT_TRUE(repositorio.Modificada("RendAplicFin"));
    EXPECT_EQ(NomesFilhos(NoArquivo("A", "RendOutros")).size(), 1u);
    EXPECT_EQ(NoArquivo("A", "RendOutros").first_child().attribute("Valor").as_string(), std::string("20"));
}

TEST_F(RendEspecificacoesXMLTest, LinhaIncluidaVaiComOArquivoSalvoPorOutro)
{
    repositorio.Recuperar(a, "RendOutros");
    // Incluir puts the row into the shared document at once, and no Salvar of this list follows.
    repositorio.Incluir(a, Linha(1, "aluguel", 10), "RendOutros");
    // Works on the same store, so its Salvar writes the same document, new row included. Its own
    // Recuperar must come first.
    RepositorioBemXML bens(store);
    bens.Recuperar(a, OrdemEntrada);
    bens.Salvar(a);
    pugi::xml_node outros = NoArquivo("A", "RendOutros");
    ASSERT_EQ(NomesFilhos(outros), (std::vector<std::string> {"RendEspecificacao"}));
    EXPECT_EQ(outros.first_child().attribute("Nome").as_string(), std::string("aluguel"));

    RepositorioRendEspecificacaoXML lido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(Nomes(*lido.Recuperar(a, "RendOutros")), (std::vector<std::string> {"aluguel"}));
}

// A list whose element left the document after its load is saved with the whole group made again,
// whatever its place in the group.
TEST_F(RendEspecificacoesXMLTest, SalvarSemOElementoRecriaAsDezenove)
{
    repositorio.Recuperar(a, "RendExcDep");
    repositorio.Incluir(a, Linha(1, "a", 1), "RendExcDep");
    // Takes the elements out behind the repository's back; the loaded list and its row stay in the
    // cache, and Salvar has to work from there.
    for (const std::string &lista : Listas())
        Raiz().remove_child(lista.c_str());
    repositorio.Salvar(a, "RendExcDep");
    EXPECT_EQ(NomesFilhos(Raiz()),
              ComAsListas({"IdDeclaracao", "RendTribExclusiva", "*", "Dependentes", "Pagamentos"}, "*"));
    EXPECT_EQ(NomesFilhos(NoArquivo("A", "RendExcDep")), (std::vector<std::string> {"RendEspecificacao"}));
}

TEST_F(RendEspecificacoesXMLTest, DestruicaoNaoGravaNenhumaLista)
{
    {
        // The inner scope ends the repository's life while the store lives on, so anything its
        // destructor wrote would show in the file afterwards.
        RepositorioRendEspecificacaoXML local(store);
        auto outros = local.Recuperar(a, "RendOutros");
        local.Incluir(a, Linha(1, "a", 1), "RendOutros");
        local.Salvar(a, "RendOutros");
        // Changed after the save: the file holds "a" and memory holds "alterada" when the
        // repository is destroyed.
        outros->Primeiro()->SetNome("alterada");
        local.Atualizar(a, outros->Primeiro(), "RendOutros");
        auto poupanca = local.Recuperar(a, "RendIsenPoupan");
        local.Incluir(a, Linha(1, "b", 1), "RendIsenPoupan");
        local.Excluir(a, poupanca->Primeiro(), "RendIsenPoupan");
    }
    // Still the name from the explicit Salvar; the later Atualizar stayed in memory.
    EXPECT_EQ(NoArquivo("A", "RendOutros").first_child().attribute("Nome").as_string(), std::string("a"));
    EXPECT_EQ(NomesFilhos(NoArquivo("A", "RendIsenPoupan")).size(), 0u);
}

} // namespace
} // namespace zirk
