/*
 * Exercises the Alimentandos list of a declaration from memory to disk and back. Each test starts
 * from declaration A as the fixture wrote it, opens a RepositorioAlimentandoXML on the shared
 * store and calls Recuperar first, which loads the list. The tests pin where the new element goes
 * among its siblings, which items Salvar writes, how the running key counter moves and which
 * messages failed calls carry.
 */
#include "store/declaration/AlimentandosXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

std::unique_ptr<Alimentando> NovoAlimentando(int chave, const std::string &nome)
{
    auto a = std::make_unique<Alimentando>();
    a->SetChave(chave);
    a->SetNome(nome);
    return a;
}

class AlimentandosXMLTest : public ::testing::Test
{
protected:
    AlimentandosXMLTest() { ambiente.EscreverDeclaracao("A", "Ana", "<Dependentes/><Bens/>"); }

    std::string Arquivo() { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // Must stay declared before the store: members are built in this order, and the store's
    // initialiser asks the environment for its data directory.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    IdDeclaracao a {"A"};
};

TEST_F(AlimentandosXMLTest, IdaEVoltaEmBrancoELugar)
{
    RepositorioAlimentandoXML alimentandos(store);
    auto it = alimentandos.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(NomesFilhos(store->GetDocumentoDeclaracao().document_element()),
              (std::vector<std::string> {"IdDeclaracao", "Dependentes", "Alimentandos", "Bens"}));
    // On the empty list the counter yields key 1. The item added below with key 3 raises the
    // counter as well, so the file holds ultimoNroOrdem 3 and the next key after reading is 4, not
    // 2.
    alimentandos.Incluir(a, NovoAlimentando(it->IncrementarUltimoNroOrdem(), "Bia & Caio"));
    alimentandos.Incluir(a, NovoAlimentando(0, "")); // blank: not written
    alimentandos.Incluir(a, NovoAlimentando(3, "")); // a key alone is kept
    alimentandos.Salvar(a);
    EXPECT_NE(
        Arquivo().find("<Alimentandos ultimoNroOrdem=\"3\"><Alimentando Chave=\"1\" Nome=\"Bia &amp; Caio\"/>"
                       "<Alimentando Chave=\"3\" Nome=\"\"/></Alimentandos>"),
        std::string::npos);

    // A second store on the same directory has nothing in memory, so what it returns was read from
    // the saved file.
    RepositorioAlimentandoXML relidos(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    auto lidos = relidos.Recuperar(a, OrdemEntrada);
    ASSERT_EQ(lidos->Quantidade(), 2);
    EXPECT_EQ(lidos->Primeiro()->GetChave(), 1);
    EXPECT_EQ(lidos->Primeiro()->GetNome(), "Bia & Caio");
    EXPECT_EQ(lidos->IncrementarUltimoNroOrdem(), 4);
}

TEST_F(AlimentandosXMLTest, SemDependentesVaiParaOFim)
{
    ambiente.EscreverDeclaracao("A", "Ana", "<Bens/>");
    RepositorioAlimentandoXML alimentandos(store);
    alimentandos.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(NomesFilhos(store->GetDocumentoDeclaracao().document_element()),
              (std::vector<std::string> {"IdDeclaracao", "Bens", "Alimentandos"}));
}

TEST_F(AlimentandosXMLTest, SempreNaOrdemDeEntrada)
{
    RepositorioAlimentandoXML alimentandos(store);
    auto it = alimentandos.Recuperar(a, OrdemEntrada);
    for (int chave = 1; chave <= 40; ++chave)
        alimentandos.Incluir(a, NovoAlimentando(chave, "Nome"));
    // Asking for another order must not move anything: position i still holds key i + 1, seen
    // through the iterator taken beforehand.
    alimentandos.MudarOrdenacao(a, OrdemCodigo);
    alimentandos.Recuperar(a, OrdemCodigo);
    for (int i = 0; i < it->Quantidade(); ++i)
        EXPECT_EQ(it->GetItem(i)->GetChave(), i + 1);
}

TEST_F(AlimentandosXMLTest, ChaveRuimFalhaACargaEMensagens)
{
    ambiente.EscreverDeclaracao(
        "A", "Ana", "<Alimentandos ultimoNroOrdem=\"2\"><Alimentando Nome=\"Bia\"/></Alimentandos>");
    RepositorioAlimentandoXML alimentandos(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { alimentandos.Recuperar(a, OrdemEntrada); }),
              "Repositório XML - Erro carregando cache local de Alimentandos");
    // The failed load above does not count as a Recuperar, so Excluir refuses with the message for
    // a wrong order of calls.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { alimentandos.Excluir(a, nullptr); }),
              "Repositório XML - Excluir Alimentandos antes de Recuperar Alimentandos");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { alimentandos.Incluir(a, nullptr); }),
              "Repositório XML - Erro ao Incluir Alimentando no repositório");
}

} // namespace
} // namespace zirk
