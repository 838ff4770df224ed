/*
 * Checks how the two rural activity sets, Brasil and Exterior, come into being in a declaration
 * document, where they are placed among the root's children and what a new one holds. The first
 * tests call the factories directly on small documents built in memory; the last two go through
 * the repositories, whose reads create what the document lacks. Two rules run through them: an
 * existing set is handed back as it stands, and a record read inside a set takes the country of
 * that set over its own attribute.
 */
#include "store/rural/FabricaAtividadeRural.h"
#include "common/store/TesteComStore.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using Nomes = std::vector<std::string>;

const std::string Uri = RepositorioZirkXML::NamespaceURI;

// A declaration document whose root holds the children named.
pugi::xml_document Documento(const std::string &filhos)
{
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and compiles
    // only in a void function.
    pugi::xml_document documento;
    EXPECT_TRUE(documento.load_string(AmbienteDeclaracoes::Documento("Declaracao", filhos).c_str()));
    return documento;
}

// Prints the node and its subtree raw, with no indentation or line breaks, so that a whole set can
// be compared with one literal. The order of elements and attributes then counts as much as their
// values.
std::string Texto(pugi::xml_node no)
{
    std::ostringstream texto;
    no.print(texto, "", pugi::format_raw);
    return texto.str();
}

TEST(FabricaAtividadeRuralTest, ConjuntosNovosCompletosAposRendImpostoPago)
{
    // Bens follows RendImpostoPago so that a set put right after RendImpostoPago can be told from
    // one added at the end of the root.
    pugi::xml_document documento = Documento("<IdDeclaracao/><RendImpostoPago/><Bens/>");
    pugi::xml_node brasil = FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, &documento, false);
    pugi::xml_node exterior = FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, &documento, true);

    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(documento.document_element()),
              (Nomes {"IdDeclaracao", "RendImpostoPago", "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR",
                      "Bens"}));
    const Nomes filhos {"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"};
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(brasil), filhos);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(exterior), filhos);

    // A new set already holds one herd for each species from 1 to 5, with zero amounts and an
    // empty Pais.
    std::string rebanhos;
    for (int especie = 1; especie <= 5; ++especie)
        rebanhos += "<RebanhoAR Pais=\"\" Codigo=\"" + std::to_string(especie)
            + "\" EstoqueInicial=\"0\" Aquisicoes=\"0\" Nascidos=\"0\" ConsumosPerdas=\"0\" Vendas=\"0\"/>";
    // The twelve months belong to Brasil alone: its RDsAR starts with rows 1 to 12, while the one
    // in Exterior starts empty.
    std::string meses;
    for (int mes = 1; mes <= 12; ++mes)
        meses += "<RDAR Mes=\"" + std::to_string(mes)
            + "\" ReceitaBrutaMensal=\"0\" DespesaCusteioInvestimento=\"0\"/>";
    EXPECT_EQ(Texto(brasil),
              "<ATIVIDADERURAL_BRASIL><IdsAR/><RebanhosAR>" + rebanhos
                  + "</RebanhosAR><BensAR/><DividasAR/><RDsAR>" + meses
                  + "</RDsAR><ResultadoAR/></ATIVIDADERURAL_BRASIL>");
    EXPECT_EQ(Texto(exterior),
              "<ATIVIDADERURAL_EXTERIOR><IdsAR/><RebanhosAR>" + rebanhos
                  + "</RebanhosAR><BensAR/><DividasAR/><RDsAR/><ResultadoAR/></ATIVIDADERURAL_EXTERIOR>");
}

TEST(FabricaAtividadeRuralTest, LugarDoConjuntoNovo)
{
    struct Caso
    {
        std::string filhos;
        bool exterior;
        Nomes esperado;
    };
    // With neither RendImpostoPago nor the other set present, the new set goes to the end, even
    // after Bens. In the third case the Brasil set is the anchor and Exterior goes right behind
    // it, before Bens. In the fourth Brasil is created last and still ends up ahead of the
    // Exterior set already there.
    const Caso casos[] = {
        {"<IdDeclaracao/><Bens/>", false, {"IdDeclaracao", "Bens", "ATIVIDADERURAL_BRASIL"}},
        {"<IdDeclaracao/><Bens/>", true, {"IdDeclaracao", "Bens", "ATIVIDADERURAL_EXTERIOR"}},
        {"<ATIVIDADERURAL_BRASIL/><Bens/><Dividas/>",
         true,
         {"ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR", "Bens", "Dividas"}},
        {"<RendImpostoPago/><ATIVIDADERURAL_EXTERIOR/>",
         false,
         {"RendImpostoPago", "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}},
    };
    for (const Caso &caso : casos) {
        // A fresh document for each case, so that a set created by one cannot become the anchor of
        // the next.
        pugi::xml_document documento = Documento(caso.filhos);
        FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, &documento, caso.exterior);
        EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(documento.document_element()), caso.esperado)
            << caso.filhos;
    }
}

TEST(FabricaAtividadeRuralTest, ConjuntoExistenteVoltaComoEsta)
{
    pugi::xml_document documento = Documento("<ATIVIDADERURAL_EXTERIOR><BensAR/></ATIVIDADERURAL_EXTERIOR>");
    pugi::xml_node exterior = FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, &documento, true);
    // Node equality in pugixml compares the node itself, so this proves that the set in the
    // document is returned and not a copy with equal content.
    EXPECT_EQ(exterior, documento.document_element().first_child());
    // The other five lists are not added: the factory fills a set only when it creates it.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(exterior), Nomes {"BensAR"});

    // With no document, or one without a root element, the result is an empty node, and the empty
    // document is left without a root.
    EXPECT_FALSE(FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, nullptr, false));
    pugi::xml_document vazio;
    EXPECT_FALSE(FabricaAtividadeRural::ObterElementoAtividadeRural(Uri, &vazio, false));
    EXPECT_FALSE(vazio.first_child());
}

TEST(FabricaAtividadeRuralTest, RegistroLidoNumConjuntoTemOPaisDoConjunto)
{
    // The first BemAR says Brasil but sits in the Exterior set, two levels down, while ResultadoAR
    // is a direct child of the set; both must come back as Exterior. The last BemAR hangs from the
    // root, so no set overrides its attribute.
    pugi::xml_document documento
        = Documento("<ATIVIDADERURAL_EXTERIOR><BensAR><BemAR Pais=\"Brasil\" Codigo=\"01\"/></BensAR>"
                    "<ResultadoAR Pais=\"\"/></ATIVIDADERURAL_EXTERIOR><BemAR Pais=\"Brasil\"/>");
    pugi::xml_node exterior = documento.document_element().first_child();
    const IdDeclaracao id("A");
    EXPECT_EQ(FabricaBemAR::LerElemento(exterior.child("BensAR").first_child(), id)->GetPais(), "Exterior");
    EXPECT_EQ(FabricaResultadoAR::LerElemento(exterior.child("ResultadoAR"), id)->GetPais(), "Exterior");
    EXPECT_EQ(FabricaBemAR::LerElemento(documento.document_element().child("BemAR"), id)->GetPais(), "Brasil")
        << "outside both sets the attribute stays";
}

// A declaration whose document has no set yet, as an older or a new one.
class ConjuntoNovoTest : public teste::TesteComStore
{
protected:
    ConjuntoNovoTest()
        : TesteComStore("<RendImpostoPago/>")
    {
    }
};

TEST_F(ConjuntoNovoTest, LidoComCincoRebanhosEDozeMesesNoBrasil)
{
    {
        auto rebanhos = std::make_shared<RepositorioRebanhoARXML>(store);
        // Exterior is asked for first on purpose: the order of the sets in the file, checked
        // below, must not follow the order of the reads.
        EXPECT_EQ(rebanhos->Recuperar(a, true)->Quantidade(), 5);
        auto brasil = rebanhos->Recuperar(a, false);
        // Fatal, because the loop below indexes the items; GetItem counts from 0, so species 1 is
        // at index 0.
        ASSERT_EQ(brasil->Quantidade(), 5);
        for (int especie = 1; especie <= 5; ++especie)
            EXPECT_EQ(brasil->GetItem(especie - 1)->GetCodigo(), especie);
        RepositorioReceitasDespesasARXML meses(store);
        auto lidos = meses.Recuperar(a, OrdemEntrada);
        ASSERT_EQ(lidos->Quantidade(), 12);
        EXPECT_EQ(lidos->Ultimo()->GetMes(), 12);
        RepositorioReceitasDespesasExteriorARXML paises(store);
        // Foreign income has no preset rows, unlike the twelve months of Brasil, so a new set
        // gives an empty list.
        EXPECT_EQ(paises.Recuperar(a, OrdemEntrada)->Quantidade(), 0);
        // No repository is saved here. The store writes its document, so whatever the file gains
        // was put there by the reads alone.
        store->SalvarArquivoDeclaracao();
    }
    pugi::xml_document arquivo;
    ASSERT_TRUE(arquivo.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str()));
    pugi::xml_node raiz = arquivo.document_element();
    EXPECT_EQ(
        AmbienteDeclaracoes::NomesFilhos(raiz),
        (Nomes {"IdDeclaracao", "RendImpostoPago", "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}));
    EXPECT_EQ(
        FabricaColecaoRebanhoAR::LerLista(raiz.child("ATIVIDADERURAL_BRASIL").child("RebanhosAR"), a).size(),
        5u);
    EXPECT_EQ(
        FabricaColecaoReceitasDespesasAR::LerLista(raiz.child("ATIVIDADERURAL_BRASIL").child("RDsAR"), a)
            .size(),
        12u);
}

// A set element that lost a list still gives the list its place, so that what the user types in it
// can be saved.
TEST_F(ConjuntoNovoTest, ListaQueFaltaNoConjuntoEhCriadaNele)
{
    // The set exists but holds only IdsAR, so neither the debts nor the herds have a list to go
    // into.
    ambiente.EscreverDeclaracao("A", "Ana", "<ATIVIDADERURAL_BRASIL><IdsAR/></ATIVIDADERURAL_BRASIL>");
    RepositorioDividaARXML dividas(store);
    EXPECT_EQ(dividas.Recuperar(a, false)->Quantidade(), 0);
    auto divida = std::make_unique<DividaAR>();
    divida->SetDiscriminacao("Banco");
    dividas.Incluir(a, std::move(divida), false);
    dividas.Salvar(a, false);
    RepositorioRebanhoARXML rebanhos(store);
    EXPECT_EQ(rebanhos.Recuperar(a, false)->Quantidade(), 5);
    // The lists follow IdsAR in the order they were asked for, debts before herds, and not in the
    // order a new set has.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz().child("ATIVIDADERURAL_BRASIL")),
              (Nomes {"IdsAR", "DividasAR", "RebanhosAR"}));
    // The herds were only read, never saved, and their five rows are in the document all the same.
    EXPECT_EQ(
        AmbienteDeclaracoes::NomesFilhos(Raiz().child("ATIVIDADERURAL_BRASIL").child("RebanhosAR")).size(),
        5u);
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("<DividaAR Discriminacao=\"Banco\""),
              std::string::npos);
}

} // namespace
} // namespace zirk
