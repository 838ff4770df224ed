/*
 * Tests the XML repository of dependants, above all the running counter from which new keys are
 * taken. The counter is stored in the ultimoNroOrdem attribute of the list element, next to the
 * dependants that carry the keys, and must stay at or above the highest key through deletions,
 * saves and reloads. NovoDependente takes a key and includes the dependant through the repository
 * under test, while Relidos reads A's file through a separate store, so its answers come from the
 * disk. Other tests cover unreadable fields, blank dependants, the place of the list and its
 * ordering.
 */
#include "store/declaration/DependentesXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

const std::string Declarante = "12345678909";

std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// Both arguments go in as raw XML, so quotes and tags must already be well formed. With no
// attributes a space is left before the closing bracket, which XML allows.
std::string Dependentes(const std::string &atributos, const std::string &filhos = "")
{
    return "<Dependentes " + atributos + ">" + filhos + "</Dependentes>";
}

class DependentesXMLTest : public ::testing::Test
{
protected:
    // B is there so that a test can open another declaration and make the store write A's
    // documents.
    DependentesXMLTest()
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        a.SetCPF(Declarante);
    }

    // Looks the node up afresh on each call, because a reload replaces the document. It reads
    // whichever declaration the store has open.
    pugi::xml_node Lista() { return store->GetDocumentoDeclaracao().document_element().child("Dependentes"); }

    // A new dependant with the next running key, as the sheet makes it.
    Dependente *NovoDependente(RepositorioDependenteXML &dependentes, const std::string &nome)
    {
        // The key is taken from the collection's counter before the dependant is included.
        // Recuperar is called here, so a test need not load the list first.
        auto d = std::make_unique<Dependente>(a.GetCPF());
        d->SetChaveBeneficiario(dependentes.Recuperar(a, OrdemAtual)->IncrementarUltimoNroOrdem());
        d->SetNome(nome);
        // The address is taken before the move, which leaves d null. The pointer is good while the
        // repository keeps the dependant.
        Dependente *incluido = d.get();
        dependentes.Incluir(a, std::move(d));
        return incluido;
    }

    // The dependants in A's file, read by a fresh store and repository.
    std::shared_ptr<IIteratorDependentes> Relidos()
    {
        // The repository is held in a member so that it outlives this call, as the caller goes on
        // using the iterator. A further call replaces it, so finish with one result before asking
        // for the next.
        releitura = std::make_unique<RepositorioDependenteXML>(
            std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
        return releitura->Recuperar(a, OrdemEntrada);
    }

    // Declared ahead of the store, whose initializer needs its directory. Members are destroyed in
    // reverse, so the store also goes first.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    std::unique_ptr<RepositorioDependenteXML> releitura;
    IdDeclaracao a {"A"};
};

TEST_F(DependentesXMLTest, ContadorLidoDoElementoDaLista)
{
    const std::string dois = "<Dependente ChaveBeneficiario=\"1\"/><Dependente ChaveBeneficiario=\"3\"/>";
    struct Caso
    {
        std::string lista;
        int contador;
    };
    // The result is the larger of the stored counter and the highest key. With keys 1 and 3, a
    // stored 4 stays 4, while a stored 1 or no attribute gives 3. Text that is not a number counts
    // as 0.
    const Caso casos[] = {
        {Dependentes("ultimoNroOrdem=\"4\"", dois), 4},
        {Dependentes("", ""), 0},
        {Dependentes("ultimoNroOrdem=\"x\"", ""), 0},
        // A counter behind the keys in use (written before this program kept it in step) is
        // brought up to them, so that no key is handed out twice.
        {Dependentes("ultimoNroOrdem=\"1\"", dois), 3},
        {Dependentes("", dois), 3},
    };
    for (const Caso &caso : casos) {
        ambiente.EscreverDeclaracao("A", "Ana", caso.lista);
        EXPECT_EQ(Relidos()->GetUltimoNroOrdem(), caso.contador) << caso.lista;
    }
}

TEST_F(DependentesXMLTest, ContadorIncrementadoESalvo)
{
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        Dependentes("ultimoNroOrdem=\"4\"",
                    "<Dependente ChaveBeneficiario=\"1\"/><Dependente ChaveBeneficiario=\"2\"/>"));
    RepositorioDependenteXML dependentes(store);
    auto it = dependentes.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(it->Quantidade(), 2);
    // The increment returns the new value, 5 after the stored 4, although the highest key in use
    // is 2. Salvar then keeps it even though no dependant was included.
    EXPECT_EQ(it->IncrementarUltimoNroOrdem(), 5);
    dependentes.Salvar(a);
    EXPECT_EQ(Relidos()->GetUltimoNroOrdem(), 5);
}

TEST_F(DependentesXMLTest, ChaveNuncaRepetidaEntreGravacaoERecarga)
{
    RepositorioDependenteXML dependentes(store);
    NovoDependente(dependentes, "Ana");
    NovoDependente(dependentes, "Bia");
    dependentes.Salvar(a);
    dependentes.Excluir(a, dependentes.Recuperar(a, OrdemAtual)->Ultimo());
    dependentes.Salvar(a);
    // Keys 1 and 2 were handed out and 2 was deleted and saved. Taking the highest remaining key
    // plus one would give 2 again; the stored counter gives 3.
    EXPECT_EQ(NovoDependente(dependentes, "Caio")->GetChaveBeneficiario(), 3)
        << "the deleted key is not reused";
    EXPECT_EQ(Lista().attribute("ultimoNroOrdem").as_int(), 3) << "the document follows Incluir at once";

    // Opening another declaration writes A's document as it stands in memory, unsaved.
    dependentes.Recuperar(IdDeclaracao("B"), OrdemEntrada);
    store->LimparCache();
    auto it = dependentes.Recuperar(a, OrdemEntrada);
    // Ana and Caio come back with the counter at 3, so the next key is 4.
    ASSERT_EQ(it->Quantidade(), 2);
    EXPECT_EQ(it->IncrementarUltimoNroOrdem(), 4);
}

TEST_F(DependentesXMLTest, LeituraDaChaveEDaData)
{
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        Dependentes("",
                    "<Dependente ChaveBeneficiario=\"1\" DataNascimento=\"31/02/2000\"/>"
                    "<Dependente ChaveBeneficiario=\"2\" DataNascimento=\"\"/>"));
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 2);
    // A date that does not exist, 31 February, and an empty one both load as DataVazia without
    // failing the list.
    EXPECT_EQ(it->Primeiro()->GetDataNascimento(), DataVazia);
    EXPECT_EQ(it->Ultimo()->GetDataNascimento(), DataVazia);

    // The key is treated more strictly than the date: whether missing or not a number, it makes
    // the whole load fail, as a dependant without a key cannot be told apart from the others.
    for (const char *chave : {"", "ChaveBeneficiario=\"x\""}) {
        ambiente.EscreverDeclaracao("A", "Ana",
                                    Dependentes("", "<Dependente Nome=\"Ana\" " + std::string(chave) + "/>"));
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { Relidos(); }),
                  "Repositório XML - Erro carregando cache local de Dependentes")
            << chave;
    }
}

TEST_F(DependentesXMLTest, DependenteEmBranco)
{
    RepositorioDependenteXML dependentes(store);
    dependentes.Recuperar(a, OrdemEntrada);
    auto diaZero = std::make_unique<Dependente>("");
    // Day zero and the empty date are different values. A dependant with day zero and no other
    // data counts as blank and is dropped by Salvar, while one left with its initial date is
    // written.
    diaZero->SetDataNascimento(0);
    diaZero->SetChaveBeneficiario(7); // the key does not make it filled
    dependentes.Incluir(a, std::move(diaZero));
    auto novo = std::make_unique<Dependente>(""); // the empty date: written
    novo->SetChaveBeneficiario(8);
    dependentes.Incluir(a, std::move(novo));
    dependentes.Salvar(a);
    // Key 7 is gone and key 8 is written without a birth date attribute. The counter reads 8
    // although both keys were set by hand, so Incluir brings it up to the keys it receives.
    EXPECT_NE(
        ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"))
            .find(
                "<Dependentes ultimoNroOrdem=\"8\"><Dependente Codigo=\"\" ChaveBeneficiario=\"8\" CPF=\"\" "
                "Nome=\"\"/></Dependentes>"),
        std::string::npos);
}

TEST_F(DependentesXMLTest, ListaCriadaNoLugar)
{
    ambiente.EscreverDeclaracao("A", "Ana", "<RendTribExclusiva/><Bens/>");
    RepositorioDependenteXML dependentes(store);
    dependentes.Recuperar(a, OrdemEntrada);
    // The new list goes between its two neighbours and not at the end of the root.
    EXPECT_EQ(NomesFilhos(store->GetDocumentoDeclaracao().document_element()),
              (std::vector<std::string> {"IdDeclaracao", "RendTribExclusiva", "Dependentes", "Bens"}));
}

TEST_F(DependentesXMLTest, OrdemPorCodigoEMensagens)
{
    RepositorioDependenteXML dependentes(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { dependentes.Salvar(a); }),
              "Repositório XML - Salvar Dependentes antes de Recuperar Dependentes");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { dependentes.Incluir(a, nullptr); }),
              "Repositório XML - Erro ao Incluir Dependente no repositório");
    // The codes are set after inclusion, so the sorting has to come from the later Recuperar. It
    // gives x, 21, 31, with the text that is not a number first; entry order restores 31, x, 21.
    for (const char *codigo : {"31", "x", "21"})
        NovoDependente(dependentes, "Ana")->SetCodigo(codigo);
    auto it = dependentes.Recuperar(a, OrdemCodigo);
    EXPECT_EQ(it->Primeiro()->GetCodigo(), "x");
    EXPECT_EQ(it->Ultimo()->GetCodigo(), "31");
    dependentes.MudarOrdenacao(a, OrdemEntrada);
    EXPECT_EQ(it->Primeiro()->GetCodigo(), "31");
}

} // namespace
} // namespace zirk
