/*
 * Checks how three factories turn model objects into XML attributes and back. The write tests fill
 * an object, generate an element in a scratch document, flatten its attributes to one text and
 * compare that with the exact expected order, then read the element back. The read tests parse
 * small hand-written elements to pin down what missing, blank or odd values become. The factories
 * differ on absent input: a declaration key without an identifier reads as null, while table rows
 * and bank data read as objects with default values.
 */
#include "store/core/DocumentoXML.h"
#include "store/core/FabricaElementoTabela.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/FabricaInformacoesBancarias.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

const std::string Uri = RepositorioZirkXML::NamespaceURI;

// The attributes of an element as "name=value" in order.
std::string Atributos(pugi::xml_node no)
{
    std::string texto;
    // The separator depends on the text so far, so the first attribute gets no leading space: two
    // attributes give "a=1 b=2". An element without attributes gives an empty string, which the
    // null-object checks rely on.
    for (pugi::xml_attribute atributo : no.attributes())
        texto += (texto.empty() ? "" : " ") + std::string(atributo.name()) + "=" + atributo.value();
    return texto;
}

// The caller writes the attributes with their quotes. The returned node is only a handle into the
// document passed in, so that document must outlive it, and the next call with the same document
// discards the earlier tree.
pugi::xml_node Elemento(pugi::xml_document &documento, const std::string &atributos)
{
    documento.load_string(("<E " + atributos + "/>").c_str());
    return documento.document_element();
}

TEST(FabricaIdDeclaracaoTest, EscreveESeteAtributosELeDeVolta)
{
    IdDeclaracao id("2007-1");
    id.SetCPF("12345678901");
    id.SetNome("Ana");
    id.SetGerada(true);
    // The number 1 is written as the letter S, while the two flags are written as the words true
    // and false.
    id.SetRetificadora(1);
    id.SetCompleta(true);
    id.SetRecibo("9876");
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaIdDeclaracao::GerarElemento(&id, "IdDeclaracao", &rascunho, "");
    EXPECT_EQ(
        Atributos(no),
        "IDDeclaracao=2007-1 CPF=12345678901 Nome=Ana Gerada=true Retificadora=S Completa=true Recibo=9876");
    IdDeclaracaoPtr lido = FabricaIdDeclaracao::LerElemento(no);
    ASSERT_NE(lido, nullptr);
    // Writing the object just read must give the same attributes, which covers all seven fields
    // without a getter check for each. The element name differs on purpose, since only attributes
    // are compared.
    EXPECT_EQ(Atributos(FabricaIdDeclaracao::GerarElemento(lido.get(), "X", &rascunho, "")), Atributos(no));

    // A null object still yields an element, carrying just the namespace. The earlier calls pass
    // an empty namespace and get no xmlns attribute.
    EXPECT_EQ(Atributos(FabricaIdDeclaracao::GerarElemento(nullptr, "IdDeclaracao", &rascunho, Uri)),
              "xmlns=" + Uri);
    // Without a document to create the node in, the result is an empty node, which converts to
    // false.
    EXPECT_FALSE(FabricaIdDeclaracao::GerarElemento(&id, "IdDeclaracao", nullptr, Uri));
}

TEST(FabricaIdDeclaracaoTest, Leitura)
{
    pugi::xml_document documento;
    EXPECT_EQ(FabricaIdDeclaracao::LerElemento(pugi::xml_node()), nullptr);
    // An empty identifier counts the same as a missing one, even when other fields are filled.
    EXPECT_EQ(FabricaIdDeclaracao::LerElemento(Elemento(documento, "IDDeclaracao=\"\" Nome=\"x\"")), nullptr);
    EXPECT_EQ(FabricaIdDeclaracao::LerElemento(Elemento(documento, "Nome=\"x\"")), nullptr);

    // The CPF loses its punctuation and is cut to 11 digits: 123.456.789-0123 has 13 digits and
    // becomes 12345678901. For Gerada the text 1 does not count as true, and a blank Retificadora
    // reads as 255.
    IdDeclaracaoPtr id = FabricaIdDeclaracao::LerElemento(
        Elemento(documento, "IDDeclaracao=\"k\" CPF=\"123.456.789-0123\" Gerada=\"1\" Retificadora=\" \""));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetCPF(), "12345678901");
    EXPECT_FALSE(id->GetGerada());
    EXPECT_EQ(id->GetRetificadora(), 255);
    EXPECT_FALSE(id->GetCompleta());
    EXPECT_EQ(id->GetNome(), "");
}

TEST(FabricaElementoTabelaTest, SoOsAtributosNaoVazios)
{
    pugi::xml_document rascunho;
    // The blank description must be left out of the element, not written as an empty attribute,
    // and must come back as an empty string.
    ElementoTabela linha("3550308", "");
    pugi::xml_node no = FabricaElementoTabela::GerarElemento(&linha, "Municipio", &rascunho, "");
    EXPECT_STREQ(no.name(), "Municipio");
    EXPECT_EQ(Atributos(no), "Codigo=3550308");
    auto lida = FabricaElementoTabela::LerElemento(no);
    EXPECT_EQ(lida->GetCodigo(), "3550308");
    EXPECT_EQ(lida->GetDescricao(), "");

    ElementoTabela completa("SP", "São Paulo");
    EXPECT_EQ(Atributos(FabricaElementoTabela::GerarElemento(&completa, "UF", &rascunho, "")),
              "Codigo=SP Descricao=São Paulo");
    EXPECT_EQ(Atributos(FabricaElementoTabela::GerarElemento(nullptr, "UF", &rascunho, "")), "");
    EXPECT_FALSE(FabricaElementoTabela::GerarElemento(&completa, "UF", nullptr, ""));
    // An empty node still gives an object here, so the result can be dereferenced without a null
    // check.
    auto vazia = FabricaElementoTabela::LerElemento(pugi::xml_node());
    EXPECT_EQ(vazia->GetCodigo(), "");
    EXPECT_EQ(vazia->GetDescricao(), "");
}

TEST(FabricaInformacoesBancariasTest, EscritaNaOrdemELeitura)
{
    InformacoesBancarias dados;
    // This flag is written as 1 or 0, unlike the true and false of the declaration key.
    dados.SetDebitoAutomatico(true);
    dados.SetCodigoBanco("001");
    dados.SetCodigoAgencia("1234");
    dados.SetDVAgencia("5");
    dados.SetContaCorrente("998877");
    dados.SetDVContaCorrente("X");
    pugi::xml_document rascunho;
    pugi::xml_node no
        = FabricaInformacoesBancarias::GerarElemento(&dados, "InformacoesBancarias", &rascunho, "");
    EXPECT_EQ(Atributos(no),
              "DebitoAutomatico=1 CodigoBanco=001 CodigoAgencia=1234 DVAgencia=5 "
              "ContaCorrente=998877 DVContaCorrente=X");
    auto lidos = FabricaInformacoesBancarias::LerElemento(no);
    EXPECT_TRUE(lidos->GetDebitoAutomatico());
    EXPECT_EQ(lidos->GetCodigoBanco(), "001");
    EXPECT_EQ(lidos->GetCodigoAgencia(), "1234");
    EXPECT_EQ(lidos->GetDVAgencia(), "5");
    EXPECT_EQ(lidos->GetContaCorrente(), "998877");
    EXPECT_EQ(lidos->GetDVContaCorrente(), "X");

    // False is written out as 0, so the attribute is present in both states.
    dados.SetDebitoAutomatico(false);
    EXPECT_STREQ(FabricaInformacoesBancarias::GerarElemento(&dados, "I", &rascunho, "")
                     .attribute("DebitoAutomatico")
                     .value(),
                 "0");
    EXPECT_EQ(Atributos(FabricaInformacoesBancarias::GerarElemento(nullptr, "I", &rascunho, "")), "");
    EXPECT_FALSE(FabricaInformacoesBancarias::GerarElemento(&dados, "I", nullptr, ""));

    lidos->Limpar();
    EXPECT_FALSE(lidos->GetDebitoAutomatico());
    // Joined strings are empty only if each one is, so a single comparison covers the three
    // fields.
    EXPECT_EQ(lidos->GetCodigoBanco() + lidos->GetContaCorrente() + lidos->GetDVContaCorrente(), "");
}

TEST(FabricaInformacoesBancariasTest, SoOTexto1LigaODebitoAutomatico)
{
    struct Caso
    {
        std::string atributos;
        bool debito;
    };
    pugi::xml_document documento;
    // Each pass reloads the same document, which is fine because the element is read before the
    // next load. The last case has no flag at all and must read as false.
    for (const Caso &caso : std::vector<Caso> {{"DebitoAutomatico=\"1\"", true},
                                               {"DebitoAutomatico=\"0\"", false},
                                               {"DebitoAutomatico=\"true\"", false},
                                               {"DebitoAutomatico=\"S\"", false},
                                               {"CodigoBanco=\"001\"", false}})
        EXPECT_EQ(FabricaInformacoesBancarias::LerElemento(Elemento(documento, caso.atributos))
                      ->GetDebitoAutomatico(),
                  caso.debito)
            << caso.atributos;

    // A declaration without the element reads as bank data with the defaults.
    documento.load_string("<DadosDeclaracao/>");
    // Asking for a child that does not exist gives an empty node, so this takes the same path as a
    // null element.
    auto padrao = FabricaInformacoesBancarias::LerElemento(
        documento.document_element().child(FabricaInformacoesBancarias::NomeElemento));
    EXPECT_FALSE(padrao->GetDebitoAutomatico());
    EXPECT_EQ(padrao->GetCodigoBanco() + padrao->GetCodigoAgencia() + padrao->GetDVAgencia()
                  + padrao->GetContaCorrente() + padrao->GetDVContaCorrente(),
              "");
}

} // namespace
} // namespace zirk
