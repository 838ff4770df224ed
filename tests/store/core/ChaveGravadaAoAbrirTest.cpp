// A declaration opened again keeps the answers its file holds in the key (the name, the rectifying
// answer, the receipt, Gerada): a copy of the key taken before they were given (a window keeps one while
// the declaration is open), or an index entry behind its file, never undoes them.
#include "common/store/TesteComStore.h"
#include "model/declaration/Declaracao.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

class ChaveGravadaAoAbrirTest : public teste::TesteComStore
{
protected:
    // Declaration A as a window holds its key when it opens it, then answered and saved with the
    // declaration's own key, and closed (as the main window closes and opens it around an import).
    IdDeclaracao CopiaAntigaDeA()
    {
        const IdDeclaracao copia = *store->BuscarIdDeclaracao("A");
        IdDeclaracao &daDeclaracao = store->RecuperarDeclaracao(copia)->GetIdDeclaracao();
        daDeclaracao.SetRetificadora(1);
        daDeclaracao.SetRecibo("1234567890");
        daDeclaracao.SetGerada(true);
        store->SalvarDeclaracao(daDeclaracao);
        store->LimparCache();
        return copia;
    }
};

TEST_F(ChaveGravadaAoAbrirTest, ACopiaAntigaNaoDesfazAsRespostas)
{
    const IdDeclaracao copia = CopiaAntigaDeA();
    ASSERT_NE(copia.GetRetificadora(), 1) << "the copy was taken before the answer";

    const IdDeclaracao &aberta = store->RecuperarDeclaracao(copia)->GetIdDeclaracao();
    EXPECT_EQ(aberta.GetRetificadora(), 1);
    EXPECT_EQ(aberta.GetRecibo(), "1234567890");
    EXPECT_TRUE(aberta.GetGerada());
    EXPECT_EQ(aberta.GetNome(), "Ana");

    store->SalvarDeclaracao(aberta);
    pugi::xml_document lido;
    lido.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str());
    const pugi::xml_node chave = lido.document_element().child("IdDeclaracao");
    EXPECT_STREQ(chave.attribute("Retificadora").value(), "S");
    EXPECT_STREQ(chave.attribute("Recibo").value(), "1234567890");
    EXPECT_EQ(store->BuscarIdDeclaracao("A")->GetRetificadora(), 1) << "the index lists the answer";
}

// An index entry that fell behind its declaration's file (a name saved there that the index never got):
// the declaration opened from the list takes the name its file holds, and its next save writes that name
// to the file and to the index, never the index's.
TEST_F(ChaveGravadaAoAbrirTest, AEntradaAtrasadaNaoDesfazONome)
{
    store.reset();
    ambiente.Escrever("declaracoes.xml",
                      AmbienteDeclaracoes::Documento("Declaracoes",
                                                     AmbienteDeclaracoes::ElementoId("A", "Ana Velha")
                                                         + AmbienteDeclaracoes::ElementoId("B", "Bia")));
    store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados(), RepositorioZirkXML::RegistroFalha(),
                                                 ambiente.Disco());
    const IdDeclaracaoPtr listada = store->BuscarIdDeclaracao("A");
    ASSERT_EQ(listada->GetNome(), "Ana Velha") << "an entry without the mark is listed as the index has it";

    IdDeclaracao &aberta = store->RecuperarDeclaracao(*listada)->GetIdDeclaracao();
    EXPECT_EQ(aberta.GetNome(), "Ana");
    store->SalvarDeclaracao(aberta);
    pugi::xml_document lido;
    lido.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str());
    EXPECT_STREQ(lido.document_element().child("IdDeclaracao").attribute("Nome").value(), "Ana");
    EXPECT_EQ(store->BuscarIdDeclaracao("A")->GetNome(), "Ana");
}

} // namespace
} // namespace zirk
