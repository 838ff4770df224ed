/*
 * Checks the files the store writes for a declaration that does not exist yet. The fixture asks
 * the store for the new declaration N and then parses the main file from disk into its own
 * document, so the tests look at what was written and not at the store's memory. They cover the
 * order of the root's children, the initial content of each, the two companion files and the index
 * entry. The rural sets are compared with what their own factory builds, so their structure is not
 * spelled out twice.
 */
#include "store/declaration/EsqueletoDeclaracao.h"
#include "common/store/TesteComStore.h"
#include "store/core/DocumentoXML.h"
#include "store/rural/FabricaAtividadeRural.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// A declaration created by the store, read back from its files.
class EsqueletoDeclaracaoTest : public teste::TesteComStore
{
protected:
    // Name and type are set before the store is called, because creation writes them into the
    // file. The file can be read just after RecuperarDeclaracao, as that call creates it.
    EsqueletoDeclaracaoTest()
    {
        nova.SetCompleta(true);
        nova.SetNome("Nina");
        store->RecuperarDeclaracao(nova);
        dec.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("N")).c_str());
    }

    // The node is a handle into dec, so it is valid while the fixture keeps that document and does
    // not load it again.
    pugi::xml_node RaizLida() const { return dec.document_element(); }

    // Joins element name and month, as in RendaVariavel:1, so one comparison checks names,
    // numbers, count and order.
    static std::vector<std::string> Meses(pugi::xml_node lista)
    {
        std::vector<std::string> meses;
        for (pugi::xml_node mes : lista.children())
            meses.push_back(std::string(mes.name()) + ":" + mes.attribute("Mes").value());
        return meses;
    }
    // Builds the expected counterpart of Meses, from 1 to 12 without leading zeros; a month
    // written as 01 would not match.
    static std::vector<std::string> DozeMeses(const std::string &elemento)
    {
        std::vector<std::string> meses;
        for (int mes = 1; mes <= 12; ++mes)
            meses.push_back(elemento + ":" + std::to_string(mes));
        return meses;
    }

    IdDeclaracao nova {"N"};
    pugi::xml_document dec;
};

TEST_F(EsqueletoDeclaracaoTest, OsDezoitoFilhosNaOrdem)
{
    EXPECT_STREQ(RaizLida().name(), "Declaracao");
    EXPECT_STREQ(RaizLida().attribute("xmlns").value(), RepositorioZirkXML::NamespaceURI);
    // The vectors are compared position by position, so a missing, extra or displaced child fails
    // the test.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(RaizLida()),
              (std::vector<std::string> {"DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ",
                                         "RendsPF", "RendimentosIsento", "RendTribExclusiva", "Dependentes",
                                         "Pagamentos", "Bens", "Dividas", "Inventariante", "RendaVariaveis",
                                         "RendaVariaveisPlanilha", "Procurador", "RendImpostoPago",
                                         "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}));
    // The namespace is declared once on the root and inherited. A repeated or empty xmlns on a
    // child would show up as an attribute here.
    for (pugi::xml_node filho : RaizLida().children())
        EXPECT_FALSE(filho.attribute("xmlns")) << filho.name() << " is in the root's namespace";
}

TEST_F(EsqueletoDeclaracaoTest, ConteudoDeCadaFilho)
{
    pugi::xml_node raiz = RaizLida();
    EXPECT_STREQ(raiz.child("DadosDeclaracao").attribute("NumeroQuotas").value(), "1");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz.child("DadosDeclaracao")),
              (std::vector<std::string> {"InformacoesBancarias", "Completa"}))
        << "written from a new complete declaration";
    EXPECT_STREQ(raiz.child("DadosDeclaracao").child("Completa").attribute("ImpostoPagoExterior").value(),
                 "0");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("IDDeclaracao").value(), "N");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("Nome").value(), "Nina");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("Completa").value(), "true");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz.child("Contribuinte")),
              (std::vector<std::string> {"NaturezaOcupacao", "OcupacaoPrincipal", "Endereco", "Conjuge"}));
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz.child("RendsPJ")),
              (std::vector<std::string> {"Titular", "Dependente"}));
    EXPECT_EQ(Meses(raiz.child("RendsPF")), DozeMeses("RendimentoPFExterior"));
    // Both variable income lists have twelve entries, but their element names differ, so each
    // needs its own expected prefix.
    EXPECT_EQ(Meses(raiz.child("RendaVariaveis")), DozeMeses("RendaVariavel"));
    EXPECT_EQ(Meses(raiz.child("RendaVariaveisPlanilha")), DozeMeses("RendaVariavelPlanilha"));
    // These nine must be bare elements, with no attributes either. Dependentes, for one, starts
    // without its counter attribute.
    for (const char *vazio : {"RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens",
                              "Dividas", "Inventariante", "Procurador", "RendImpostoPago"}) {
        EXPECT_FALSE(raiz.child(vazio).first_child()) << vazio;
        EXPECT_FALSE(raiz.child(vazio).first_attribute()) << vazio;
    }
    // The rural sets as their own family makes them.
    pugi::xml_document esperado;
    // A separate document is prepared for the factory, holding the root and RendImpostoPago, the
    // sibling that comes just before the rural sets in the skeleton.
    DocumentoXML::CriarRaiz(esperado, "Declaracao", RepositorioZirkXML::NamespaceURI)
        .append_child("RendImpostoPago");
    for (bool exterior : {false, true}) {
        pugi::xml_node conjunto = FabricaAtividadeRural::ObterElementoAtividadeRural(
            RepositorioZirkXML::NamespaceURI, &esperado, exterior);
        // Just the names and order of the direct children are compared; attributes and deeper
        // levels are not.
        EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz.child(FabricaAtividadeRural::NomeElemento(exterior))),
                  AmbienteDeclaracoes::NomesFilhos(conjunto));
    }
    // The path selects direct child elements, so the 12 leaves out anything nested below them.
    EXPECT_EQ(raiz.child("ATIVIDADERURAL_BRASIL").child("RDsAR").select_nodes("*").size(), 12u);
}

TEST_F(EsqueletoDeclaracaoTest, GCEVCVaziosEUmaEntradaNoIndice)
{
    // The whole text is compared, so the declaration line and the spacing of the empty document
    // count as well.
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoGC("N")),
              AmbienteDeclaracoes::Documento("GanhosCapital"));
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("N")),
              AmbienteDeclaracoes::Documento("VariacaoCambial"));
    pugi::xml_document indice;
    indice.load_string(ambiente.Ler("declaracoes.xml").c_str());
    // The query counts index entries with this identifier: 0 would mean the declaration was not
    // registered, and 2 that creation registered it twice.
    EXPECT_EQ(indice.document_element().select_nodes("*[@IDDeclaracao='N']").size(), 1u);
    // The fatal form stops the test here if the lookup finds nothing, since the next line
    // dereferences the result.
    ASSERT_TRUE(store->BuscarIdDeclaracao("N"));
    EXPECT_EQ(store->BuscarIdDeclaracao("N")->GetNome(), "Nina");
}

} // namespace
} // namespace zirk
