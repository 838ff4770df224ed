/*
 * Checks the two repositories that keep the twelve months of variable income, the main list and
 * its worksheet, inside one declaration document. Recuperar brings a declaration's list to exactly
 * twelve months, whatever the file held, and keeps them in memory while that declaration is open;
 * Salvar writes them and is refused until the same repository has loaded that declaration. The
 * tests look at three places: the objects handed out, the store's document through Raiz, and the
 * file on disk through NoArquivo or ArquivoA. Telling them apart matters, since loading changes
 * the document in memory but not the file.
 */
#include "store/variableincome/RendaVariavelXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/variableincome/RendaVariavelPlanilhaXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using Mercado = GanhosLiquidosPerdas::Mercado;

// Both repositories fail with this same text, so it does not tell which of the two refused.
const std::string SalvarAntes = "Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável";

// Keeps document order, so comparing the result checks the position of the elements as well as
// their presence.
std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

class RendaVariavelXMLTest : public ::testing::Test
{
protected:
    RendaVariavelXMLTest()
    {
        // A has elements on both sides of the place where the lists go, while B has neither, which
        // gives the two cases of where a new list is inserted.
        ambiente.EscreverDeclaracao("A", "Ana", "<Inventariante/><Bens/>");
        ambiente.EscreverDeclaracao("B", "Bia");
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    }

    // Gives the root of whichever declaration the store has open, so ask again after a Recuperar
    // with another key instead of keeping the node.
    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }
    std::string ArquivoA() { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // The months as the file holds them, read apart from the repositories.
    template<class FabricaColecao> auto NoArquivo(const std::string &chave, const char *lista)
    {
        // Parses the file from disk on its own, so months that a repository changed but did not
        // save are not seen here.
        pugi::xml_document documento;
        EXPECT_TRUE(
            documento.load_file((ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC(chave)).c_str()));
        return FabricaColecao::LerLista(documento.document_element().child(lista), IdDeclaracao(chave));
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    IdDeclaracao a {"A"}, b {"B"};
};

TEST_F(RendaVariavelXMLTest, ListasCriadasComDozeMesesNoLugarCerto)
{
    // Taken before any load, to show at the end that creating both lists left the file untouched.
    const std::string antes = ArquivoA();
    RepositorioRendaVariavelPlanilhaXML planilha(store);
    RepositorioRendaVariavelXML rendas(store);
    auto meses = rendas.Recuperar(a);
    planilha.Recuperar(a);
    // The new lists come right after Inventariante and ahead of Bens, the main list before the
    // worksheet.
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Inventariante", "RendaVariaveis",
                                         "RendaVariaveisPlanilha", "Bens"}));
    ASSERT_EQ(meses->Quantidade(), 12);
    int mes = 0;
    for (pugi::xml_node filho : Raiz().child("RendaVariaveis").children()) {
        // Counting along with the children checks that the months are written in order 1 to 12;
        // item positions start at 0, so month 1 is item 0.
        ++mes;
        EXPECT_STREQ(filho.name(), "RendaVariavel");
        EXPECT_EQ(filho.attribute("Mes").as_int(), mes);
        EXPECT_EQ(NomesFilhos(filho), (std::vector<std::string> {"GCComuns", "GCDayTrade"}));
        EXPECT_EQ(meses->GetItem(mes - 1)->GetMes(), mes);
        EXPECT_FALSE(meses->GetItem(mes - 1)->TemValores());
    }
    // Without this count a list with no children would skip the loop and pass.
    EXPECT_EQ(mes, 12);
    EXPECT_EQ(std::distance(Raiz().child("RendaVariaveisPlanilha").children("RendaVariavelPlanilha").begin(),
                            Raiz().child("RendaVariaveisPlanilha").children("RendaVariavelPlanilha").end()),
              12);
    EXPECT_EQ(ArquivoA(), antes) << "the file changes only when it is next written";

    // Without Inventariante the list is the last child.
    rendas.Recuperar(b);
    EXPECT_EQ(NomesFilhos(Raiz()), (std::vector<std::string> {"IdDeclaracao", "RendaVariaveis"}));
}

TEST_F(RendaVariavelXMLTest, MesesRuinsOuRepetidosNaoDeixamMesNuloNemSobra)
{
    // Each bad or repeated entry carries its own ImpostoPago, so a wrong choice shows in the
    // number: month 3 must give 2 from its first entry, not 3 from the second. Months 0 and 14 are
    // out of range, three more have a missing, empty or non-numeric Mes, and Outro has a valid
    // month under the wrong element name.
    ambiente.EscreverDeclaracao("A", "Ana",
                                "<Inventariante/><RendaVariaveis>"
                                "<RendaVariavel Mes=\"0\" ImpostoPago=\"1\"/>"
                                "<RendaVariavel Mes=\"3\" ImpostoPago=\"2\"/>"
                                "<RendaVariavel Mes=\"3\" ImpostoPago=\"3\"/>"
                                "<RendaVariavel Mes=\"14\" ImpostoPago=\"4\"/>"
                                "<RendaVariavel ImpostoPago=\"5\"/>"
                                "<RendaVariavel Mes=\"\" ImpostoPago=\"6\"/>"
                                "<RendaVariavel Mes=\"x\" ImpostoPago=\"7\"/>"
                                "<Outro Mes=\"5\" ImpostoPago=\"8\"/>"
                                "</RendaVariaveis><RendaVariaveisPlanilha>"
                                "<RendaVariavelPlanilha Mes=\"0\" ImpostoPago=\"1\"/>"
                                "<RendaVariavelPlanilha Mes=\"3\" ImpostoPago=\"2\"/>"
                                "<RendaVariavelPlanilha Mes=\"3\" ImpostoPago=\"3\"/>"
                                "<RendaVariavelPlanilha Mes=\"14\" ImpostoPago=\"4\"/>"
                                "</RendaVariaveisPlanilha>");
    // Held by shared_ptr because the registry built further down takes the same repository, and
    // with it the months already loaded.
    auto rendas = std::make_shared<RepositorioRendaVariavelXML>(store);
    RepositorioRendaVariavelPlanilhaXML planilha(store);
    auto meses = rendas->Recuperar(a);
    auto mesesPlanilha = planilha.Recuperar(a);
    ASSERT_EQ(meses->Quantidade(), 12);
    ASSERT_EQ(mesesPlanilha->Quantidade(), 12);
    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        ASSERT_NE(meses->BuscarPorMes(mes), nullptr);
        // The lookup by month and the one by position must reach the same object, with month 3 at
        // position 2, so that an edit made through one is seen through the other.
        EXPECT_EQ(meses->GetItem(mes - 1), meses->BuscarPorMes(mes));
        EXPECT_EQ(meses->BuscarPorMes(mes)->GetImpostoPago(), mes == 3 ? 2 : 0) << "the first month 3 stays";
        EXPECT_EQ(mesesPlanilha->GetItem(mes - 1)->GetMes(), mes);
        EXPECT_EQ(mesesPlanilha->GetItem(mes - 1)->GetImpostoPago(), mes == 3 ? 2 : 0);
    }
    // The registry's lookups see every month.
    CadastroRendaVariavel cadastro(rendas);
    // The eight entries in the file add up to 36; just the first month 3 is kept, so the total is
    // 2.
    EXPECT_EQ(cadastro.CalcularTotalImpostoPagoRendaVariavel(a), 2);
    EXPECT_TRUE(meses->TemValores());

    rendas->Salvar(a);
    planilha.Salvar(a);
    // Reading the saved lists without a repository matters here, because a repository would fill
    // in missing months and hide a gap in the file.
    auto gravados = NoArquivo<FabricaColecaoRendaVariavel>("A", "RendaVariaveis");
    auto gravadosPlanilha = NoArquivo<FabricaColecaoRendaVariavelPlanilha>("A", "RendaVariaveisPlanilha");
    ASSERT_EQ(gravados.size(), 12u);
    ASSERT_EQ(gravadosPlanilha.size(), 12u);
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(gravados[mes - 1]->GetMes(), mes);
        EXPECT_EQ(gravadosPlanilha[mes - 1]->GetMes(), mes);
    }
    // Saving also removes the element that is not a month, not merely the bad months around it.
    EXPECT_EQ(ArquivoA().find("<Outro"), std::string::npos);
}

TEST_F(RendaVariavelXMLTest, AtributosAusentesOuRuinsLidosComoZero)
{
    // Month 3 has no GCComuns or GCDayTrade at all, and month 4 has GCComuns with one good and one
    // unreadable value. The good values come with a comma, as in 12,5 and 2,25, or as a whole
    // number, as in 10.
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<RendaVariaveis>"
        "<RendaVariavel Mes=\"3\" ImpostoPago=\"12,5\"/>"
        "<RendaVariavel Mes=\"4\" IRFonteDayTradeMes=\"abc\" ImpostoRendaFonteLei=\"2,25\">"
        "<GCComuns MercVistaAcoes=\"10\" MercTermoOutros=\"x\"/></RendaVariavel>"
        "</RendaVariaveis>");
    RepositorioRendaVariavelXML rendas(store);
    auto meses = rendas.Recuperar(a);
    const RendaVariavel *marco = meses->BuscarPorMes(3);
    EXPECT_EQ(marco->GetImpostoPago(), 12.5);
    marco = nullptr;
    // The expected months are built by hand with just the values that can be read from the file;
    // what is not set here must come back as zero.
    RendaVariavel esperado3(3);
    esperado3.SetImpostoPago(12.5);
    RendaVariavel esperado4(4);
    esperado4.SetImpostoRendaFonteLei(2.25);
    esperado4.GetGCComuns().SetMercVistaAcoes(10);
    for (const RendaVariavel *esperado : {&esperado3, &esperado4}) {
        const RendaVariavel &lido = *meses->BuscarPorMes(esperado->GetMes());
        SCOPED_TRACE(lido.GetMes());
        EXPECT_EQ(lido.GetIRFonteDayTradeMes(), 0);
        EXPECT_EQ(lido.GetIRFonteDayTradeAnteriorJaneiro(), 0);
        EXPECT_EQ(lido.GetImpostoPago(), esperado->GetImpostoPago());
        EXPECT_EQ(lido.GetImpostoRendaFonteLei(), esperado->GetImpostoRendaFonteLei());
        EXPECT_EQ(lido.GetResultNegAteMesAnteriorOpComuns(), 0);
        EXPECT_EQ(lido.GetResultNegAteMesAnteriorOpDayTrade(), 0);
        // Going through every market catches a value read into the wrong one, as well as the
        // unreadable MercTermoOutros, which must not disturb the 10 beside it.
        for (int m = 0; m < GanhosLiquidosPerdas::QuantidadeMercados; ++m) {
            EXPECT_EQ(lido.GetGCComuns().GetValor(Mercado(m)), esperado->GetGCComuns().GetValor(Mercado(m)));
            EXPECT_EQ(lido.GetGCDayTrade().GetValor(Mercado(m)), 0);
        }
    }
}

TEST_F(RendaVariavelXMLTest, SalvarSoDepoisDeRecuperarADeclaracao)
{
    RepositorioRendaVariavelXML rendas(store);
    RepositorioRendaVariavelPlanilhaXML planilha(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { rendas.Salvar(a); }), SalvarAntes);
    rendas.Recuperar(a);
    // Having A loaded does not allow a save of B: the key must be that of the declaration the
    // repository has loaded.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { rendas.Salvar(b); }), SalvarAntes);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { planilha.Salvar(a); }), SalvarAntes)
        << "the worksheet has its own load";
    EXPECT_EQ(ArquivoA().find("RendaVariaveis"), std::string::npos) << "nothing written";
    // The refused save of B did not discard A's months, so A can still be saved without loading it
    // again.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { rendas.Salvar(a); }), teste::Aceito);
}

TEST_F(RendaVariavelXMLTest, MesesValemAteOutraDeclaracaoSerAberta)
{
    RepositorioRendaVariavelXML rendas(store);
    // The collection is not kept in a variable: the edit lands in the month the repository holds,
    // and the next Recuperar finds it there.
    rendas.Recuperar(a)->BuscarPorMes(5)->SetImpostoPago(10);
    EXPECT_EQ(rendas.Recuperar(a)->BuscarPorMes(5)->GetImpostoPago(), 10) << "kept in memory while A is open";
    rendas.Salvar(a);
    rendas.Recuperar(a)->BuscarPorMes(5)->SetImpostoPago(20); // not saved
    // Opening B makes the repository drop A's months, and the unsaved 20 goes with them; the 10
    // expected afterwards is the value that Salvar had put in the document.
    EXPECT_EQ(rendas.Recuperar(b)->BuscarPorMes(5)->GetImpostoPago(), 0);
    EXPECT_EQ(rendas.Recuperar(a)->BuscarPorMes(5)->GetImpostoPago(), 10) << "read again from A's document";
}

TEST_F(RendaVariavelXMLTest, ErroDoStorePassaComSeuTexto)
{
    // The unquoted c sits on the third line after one leading space, as its seventh character,
    // which gives the Linha 3 and Coluna 7 of the message.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao>\n <A b=c/>\n</Declaracao>\n");
    RepositorioRendaVariavelXML rendas(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { rendas.Recuperar(b); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7");
    // A failed load must not leave the repository or the store stuck: another declaration still
    // opens with its twelve months.
    EXPECT_EQ(rendas.Recuperar(a)->Quantidade(), 12) << "the next call tries again";
}

} // namespace
} // namespace zirk
