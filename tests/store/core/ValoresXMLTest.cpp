#include "store/core/ValoresXML.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zirk {
namespace {

class ValoresXMLTest : public ::testing::Test
{
protected:
    // An element holding one attribute "v" with the given text, or none at all.
    pugi::xml_node Com(const char *texto)
    {
        documento.reset();
        pugi::xml_node no = documento.append_child("E");
        if (texto)
            no.append_attribute("v").set_value(texto);
        return no;
    }
    std::string Escrito(void (*gravar)(pugi::xml_node, const char *))
    {
        pugi::xml_node no = Com(nullptr);
        gravar(no, "v");
        return no.attribute("v").value();
    }

    pugi::xml_document documento;
};

TEST_F(ValoresXMLTest, ReaisNaFormaDaLoja)
{
    struct Caso
    {
        double valor;
        std::string texto;
    };
    for (const Caso &caso : std::vector<Caso> {
             {1234.5, "1234,5"}, {0, "0"}, {1E20, "1E20"}, {-0.25, "-0,25"}, {1234567.89, "1234567,89"}}) {
        pugi::xml_node no = Com(nullptr);
        ValoresXML::GravarReal(no, "v", caso.valor);
        EXPECT_EQ(no.attribute("v").value(), caso.texto);
        EXPECT_DOUBLE_EQ(LeitorAtributos(no).Real("v"), caso.valor) << caso.texto;
    }
}

TEST_F(ValoresXMLTest, NumeroRuimOuAusenteGuardaOPadrao)
{
    for (const char *texto : {"abc", "", "1.234,5", "12x", static_cast<const char *>(nullptr)}) {
        std::string nome = texto ? texto : "<ausente>";
        EXPECT_EQ(LeitorAtributos(Com(texto)).Real("v", 7.5), 7.5) << nome;
        EXPECT_EQ(LeitorAtributos(Com(texto)).Real("v"), 0) << nome;
        EXPECT_EQ(LeitorAtributos(Com(texto)).Inteiro("v", 3), 3) << nome;
        EXPECT_EQ(LeitorAtributos(Com(texto)).Data("v"), DataVazia) << nome;
    }
    EXPECT_EQ(LeitorAtributos(Com("99999999999")).Inteiro("v", 3), 3); // beyond an int
}

TEST_F(ValoresXMLTest, Inteiros)
{
    pugi::xml_node no = Com(nullptr);
    ValoresXML::GravarInteiro(no, "v", -42);
    EXPECT_STREQ(no.attribute("v").value(), "-42");
    EXPECT_EQ(LeitorAtributos(no).Inteiro("v", 0), -42);
    EXPECT_EQ(LeitorAtributos(Com(" 7 ")).Inteiro("v", 0), 7);
}

TEST_F(ValoresXMLTest, DatasEDataVazia)
{
    TDateTime data = DataHora::Codificar(2006, 3, 9);
    pugi::xml_node no = Com(nullptr);
    ValoresXML::GravarData(no, "v", data);
    EXPECT_STREQ(no.attribute("v").value(), "09/03/2006");
    EXPECT_EQ(LeitorAtributos(no).Data("v"), data);

    no = Com(nullptr);
    ValoresXML::GravarData(no, "v", DataVazia);
    EXPECT_FALSE(no.attribute("v")) << "the empty date is left out by default";
    ValoresXML::GravarData(no, "v", DataVazia, ValoresXML::DataVaziaXML::Gravar);
    EXPECT_STREQ(no.attribute("v").value(), "31/12/1870");
    EXPECT_EQ(LeitorAtributos(Com("31/02/2006")).Data("v", data), data);
}

TEST_F(ValoresXMLTest, LogicosETriEstados)
{
    EXPECT_EQ(Escrito([](pugi::xml_node n, const char *a) { ValoresXML::GravarLogico(n, a, true); }), "true");
    EXPECT_EQ(Escrito([](pugi::xml_node n, const char *a) { ValoresXML::GravarLogico(n, a, false); }),
              "false");
    EXPECT_TRUE(LeitorAtributos(Com("true")).Logico("v"));
    for (const char *texto : {"1", "True", "TRUE", "S", "", static_cast<const char *>(nullptr)})
        EXPECT_FALSE(LeitorAtributos(Com(texto)).Logico("v")) << (texto ? texto : "<ausente>");

    EXPECT_EQ(Escrito([](pugi::xml_node n, const char *a) { ValoresXML::GravarTriEstado(n, a, 1); }), "S");
    EXPECT_EQ(Escrito([](pugi::xml_node n, const char *a) { ValoresXML::GravarTriEstado(n, a, 0); }), "N");
    EXPECT_EQ(Escrito([](pugi::xml_node n, const char *a) { ValoresXML::GravarTriEstado(n, a, 255); }), " ");
    struct Caso
    {
        const char *texto;
        int esperado;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"S", 1}, {"V", 1}, {"N", 0}, {"F", 0}, {" ", 255}, {"", 255}, {"X", 255}, {nullptr, 255}})
        EXPECT_EQ(LeitorAtributos(Com(caso.texto)).TriEstado("v"), caso.esperado)
            << (caso.texto ? caso.texto : "<ausente>");
}

TEST_F(ValoresXMLTest, TextoAusenteEVazioETextoComQuebras)
{
    EXPECT_EQ(LeitorAtributos(Com(nullptr)).Texto("v"), "");
    pugi::xml_node no = Com(nullptr);
    ValoresXML::GravarTexto(no, "v", "primeiro");
    ValoresXML::GravarTexto(no, "v", "linha 1\nlinha 2\t<&>\"'é"); // set, never a second attribute
    EXPECT_EQ(std::distance(no.attributes_begin(), no.attributes_end()), 1);
    EXPECT_EQ(LeitorAtributos(no).Texto("v"), "linha 1\nlinha 2\t<&>\"'é");
}

TEST_F(ValoresXMLTest, TextoGravadoESempreXMLValido)
{
    struct Caso
    {
        std::string texto, gravado;
    };
    const std::string substituto = "\xEF\xBF\xBD";
    for (const Caso &caso : std::vector<Caso> {
             {std::string("a\x01"
                          "b\x1F\x7F",
                          5),
              "ab\x7F"},
             {std::string("nul\0fim", 7), "nulfim"},
             {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
             {"S\xE3o", "S" + substituto + "o"}, // a code page 1252 byte
             {"\xC0\xAF", substituto}, // an overlong '/'
             {"\xED\xA0\x80", substituto}, // a surrogate
             {"fim\xE2\x82", "fim" + substituto + substituto}, // cut in the middle
             {"\xEF\xBF\xBE!", "!"}, // U+FFFE is no character
             {"Conceição €", "Conceição €"},
         }) {
        pugi::xml_node no = Com(nullptr);
        ValoresXML::GravarTexto(no, "v", caso.texto);
        EXPECT_EQ(LeitorAtributos(no).Texto("v"), caso.gravado) << caso.texto;
    }
}

// The reader finds what pugixml's search from a hint finds, also when attributes stand out of the
// order they are read in, are missing, or repeat a name (a file edited by hand).
TEST_F(ValoresXMLTest, BuscaDeAtributosComoADoPugixml)
{
    struct Caso
    {
        const char *elemento;
        std::vector<const char *> lidos;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"<E a='1' b='2' c='3'/>", {"a", "b", "c"}},
             {"<E a='1' b='2' c='3'/>", {"c", "a", "b", "c", "a"}},
             {"<E a='1' b='2' c='3'/>", {"b", "x", "c", "a", "x"}},
             {"<E a='1' b='2' a='3' b='4'/>", {"b", "a", "a", "b", "b"}},
             {"<E a='1' b='2' a='3'/>", {"a", "a", "a", "b", "a"}},
             {"<E/>", {"a", "b"}},
             // Names that share their first bytes, or differ only in their last, of lengths around the
             // words they are compared in; and white space around '=', which moves the value away.
             {"<E Valor='1' ValorAnoAtual='2' ValorX='3'/>",
              {"Valor", "ValorAnoAtual", "ValorAnoAtuaX", "ValorX", "ValorAnoAtual", "ValorAno"}},
             {"<E abcdefgh='1' abcdefghi='2' abcdefgi='3' abc='4' abd='5'/>",
              {"abcdefgh", "abcdefgi", "abcdefghi", "abcdefg", "abd", "abc", "ab"}},
             {"<E a = '1' ab\t=\t'2' abc\n=\n'3'/>", {"a", "ab", "abc", "a", "abcd"}},
             // The attribute after the last found is of the length looked for, and another name.
             {"<E abd='1' abcdefgi='2' Valoz='3' abcdefghijklmnopq='4'/>",
              {"abc", "abd", "abcdefgh", "abcdefgi", "Valor", "Valoz", "abcdefghXjklmnopq",
               "abcdefghijklmnopq"}},
         }) {
        pugi::xml_document xml;
        ASSERT_TRUE(xml.load_string(caso.elemento));
        pugi::xml_node no = xml.first_child();
        LeitorAtributos leitor(no);
        pugi::xml_attribute dica;
        for (const char *nome : caso.lidos)
            EXPECT_STREQ(leitor.Valor(nome), no.attribute(nome, dica).value())
                << caso.elemento << " " << nome;
    }
    // An element made in memory: each name and value is a string of the library's own, one after the
    // other; a short name whose value stands where a longer name would end is still told apart.
    pugi::xml_document xml;
    pugi::xml_node no = xml.append_child("E");
    for (const char *nome : {"x", "xy", "Valor", "abcdefg"})
        no.append_attribute(nome).set_value("v");
    for (const char *nome : {"xyzabc", "x", "xyz", "Valo", "ValorAno", "abcdefg", "abcdefgh", "xy"})
        EXPECT_STREQ(LeitorAtributos(no).Valor(nome), no.attribute(nome).value()) << nome;
}

TEST_F(ValoresXMLTest, RealNoTopoDoDoubleVoltaComoFoiGravado)
{
    for (double valor : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        pugi::xml_node no = Com(nullptr);
        ValoresXML::GravarReal(no, "v", valor);
        double lido = LeitorAtributos(no).Real("v", 7);
        EXPECT_NEAR(lido / valor, 1.0, 1e-14) << no.attribute("v").value();
    }
}

} // namespace
} // namespace zirk
