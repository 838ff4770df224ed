#include "store/core/EscritorXML.h"

#include "common/PastaTemporaria.h"
#include "store/core/DocumentoXML.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zirk {
namespace {

// What pugixml writes raw for the element, the form the store's files have always had.
std::string PeloPugixml(pugi::xml_node elemento)
{
    struct Escritor : pugi::xml_writer
    {
        std::string texto;
        void write(const void *dados, size_t tamanho) override
        {
            texto.append(static_cast<const char *>(dados), tamanho);
        }
    } escritor;
    elemento.print(escritor, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return escritor.texto;
}

std::string PeloEscritor(pugi::xml_node elemento)
{
    EscritorXML escritor;
    EXPECT_TRUE(escritor.Escrever(elemento));
    std::string texto;
    for (std::string_view parte : escritor.Partes())
        texto += parte;
    return texto;
}

// Every byte, in an attribute's value, in a text and in a CDATA section, alone and among plain
// ones, at every place the writer looks at in its own way: the short values, the words of eight
// bytes and the last word that overlaps the one before it.
TEST(EscritorXMLTest, CadaByteEscritoComoOPugixmlEscreve)
{
    for (int c = 1; c < 256; ++c) {
        const std::string byte(1, static_cast<char>(c));
        const std::string valores[] = {byte,
                                       "a" + byte + "b",
                                       "ab" + byte + "cd",
                                       "abcde" + byte,
                                       std::string(7, 'x') + byte,
                                       std::string(9, 'x') + byte + "y",
                                       std::string(20, 'x') + byte + std::string(20, 'y'),
                                       byte + byte + std::string(30, 'z') + byte};
        for (const std::string &valor : valores) {
            pugi::xml_document documento;
            pugi::xml_node raiz = documento.append_child("R");
            raiz.append_attribute("a").set_value(valor.c_str());
            raiz.append_child(pugi::node_pcdata).set_value(valor.c_str());
            raiz.append_child(pugi::node_cdata).set_value(valor.c_str());
            EXPECT_EQ(PeloEscritor(raiz), PeloPugixml(raiz)) << "byte " << c;
        }
    }
}

TEST(EscritorXMLTest, ArvoresEscritasComoOPugixmlEscreve)
{
    const char *arquivos[] = {
        "<R/>",
        "<R xmlns=\"urn:x\" a=\"1\" b=\"\"><A/><B c=\"José &amp; Cia &lt;Ltda&gt; &quot;x&quot; 'y'\"/></R>",
        "<R><A><B><C d=\"1\"/></B></A><E/><F>texto &amp; mais</F></R>",
        "<R>um<A/>dois<![CDATA[três]]>quatro</R>",
        "<R><![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]></R>",
        "<R><![CDATA[]]></R>",
        "<R a=\"&#9;&#10;&#13;\">&#9;&#10;</R>",
        "<p:R xmlns:p=\"urn:x\"><p:A p:b=\"1\"/></p:R>",
    };
    for (const char *arquivo : arquivos) {
        pugi::xml_document documento;
        ASSERT_TRUE(documento.load_string(arquivo)) << arquivo;
        EXPECT_EQ(PeloEscritor(documento.document_element()), PeloPugixml(documento.document_element()))
            << arquivo;
    }
    // Only the element given and what is below it, not its siblings.
    pugi::xml_document documento;
    documento.load_string("<R><A x=\"1\"><B/></A><C/></R>");
    EXPECT_EQ(PeloEscritor(documento.document_element().first_child()), "<A x=\"1\"><B/></A>");
}

// Nodes the store's documents never hold are left to pugixml: the writer writes nothing, and the
// whole document is still written as pugixml writes it.
TEST(EscritorXMLTest, NosQueDeixaAoPugixml)
{
    const std::function<void(pugi::xml_node)> casos[] = {
        [](pugi::xml_node raiz) { raiz.append_child(pugi::node_comment).set_value("nota"); },
        [](pugi::xml_node raiz) { raiz.append_child(pugi::node_pi).set_name("alvo"); },
        [](pugi::xml_node raiz) { raiz.first_child().append_child(pugi::node_element); },
        [](pugi::xml_node raiz) { raiz.first_child().append_attribute(""); },
    };
    for (const auto &acrescentar : casos) {
        pugi::xml_document documento;
        pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, "Declaracao", "urn:x");
        raiz.append_child("A").append_attribute("b").set_value("1");
        acrescentar(raiz);
        EscritorXML escritor;
        EXPECT_FALSE(escritor.Escrever(raiz));
        EXPECT_TRUE(escritor.Partes().empty());
        EXPECT_EQ(DocumentoXML::Serializar(documento), DocumentoXML::LinhaDeclaracao + PeloPugixml(raiz));
    }
    // An empty document is written as its declaration line alone.
    pugi::xml_document vazio;
    EXPECT_EQ(DocumentoXML::Serializar(vazio), DocumentoXML::LinhaDeclaracao);
}

// A document longer than one block of the writer, with a value longer than a block too, is written
// whole and in order, and saved to its file byte for byte.
TEST(EscritorXMLTest, DocumentoDeMuitosBlocos)
{
    pugi::xml_document documento;
    pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, "Declaracao", "urn:x");
    for (int i = 0; i < 5000; ++i) {
        pugi::xml_node bem = raiz.append_child("Bem");
        bem.append_attribute("Discriminacao")
            .set_value(("Imóvel & \"casa\" <" + std::to_string(i) + ">").c_str());
        bem.append_attribute("Valor").set_value(std::to_string(i * 3).c_str());
    }
    raiz.append_child("Longo").append_attribute("texto").set_value(std::string(200000, '&').c_str());
    const std::string esperado = DocumentoXML::LinhaDeclaracao + PeloPugixml(raiz);
    EXPECT_EQ(DocumentoXML::Serializar(documento), esperado);

    teste::PastaTemporaria pasta;
    ASSERT_TRUE(DocumentoXML::Gravar(GravacaoSegura(), documento, (pasta / "DEC.xml").string()));
    EXPECT_EQ(pasta.Ler("DEC.xml"), esperado);
}

// One writer writes text after text, each in place of the one before in the memory it already
// holds: a longer text, a shorter one, one with a value longer than any block it holds.
TEST(EscritorXMLTest, UmEscritorParaVariosTextos)
{
    EscritorXML escritor;
    for (size_t elementos : {3000, 10, 4000}) {
        pugi::xml_document documento;
        pugi::xml_node raiz = documento.append_child("R");
        for (size_t i = 0; i < elementos; ++i)
            raiz.append_child("Bem").append_attribute("Valor").set_value(std::to_string(i).c_str());
        if (elementos == 10)
            raiz.append_attribute("longo").set_value(std::string(100000, 'x').c_str());
        ASSERT_TRUE(escritor.Escrever(raiz));
        std::string texto;
        for (std::string_view parte : escritor.Partes())
            texto += parte;
        EXPECT_EQ(texto, PeloPugixml(raiz)) << elementos;
    }
}

} // namespace
} // namespace zirk
