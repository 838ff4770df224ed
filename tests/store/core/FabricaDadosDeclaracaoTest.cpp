/*
 * Checks how a declaration's general data is turned into a DadosDeclaracao element and read back.
 * Writing is checked by listing attributes and child names in order; reading is checked from
 * hand-written XML and from elements just generated. The kind passed to the reader selects the
 * class created, and the class of the object written decides which sections follow the bank data.
 * A declaration borrows its IdDeclaracao, so each test creates the key first and keeps it alive.
 */
#include "store/core/FabricaDadosDeclaracao.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/InformacoesBancarias.h"
#include "store/core/DocumentoXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

const std::string Uri = "urn:zirk2007:declaracao";

// Gives "name=value" in document order, so comparing the whole list also catches an attribute that
// is extra, missing or out of place.
std::vector<std::string> Atributos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_attribute atributo : no.attributes())
        nomes.push_back(std::string(atributo.name()) + "=" + atributo.value());
    return nomes;
}

// A node of a document of its own, read from the text of one DadosDeclaracao element.
class ElementoLido
{
public:
    // The document member owns the nodes, and No returns only a handle into it. The object must
    // therefore be a named variable that outlives each use of the node, not a temporary.
    explicit ElementoLido(const std::string &texto) { m_documento.load_string(texto.c_str()); }
    pugi::xml_node No() const { return m_documento.document_element(); }

private:
    pugi::xml_document m_documento;
};

TEST(FabricaDadosDeclaracao, GravaOsCincoAtributosEOsDadosBancariosEmOrdem)
{
    IdDeclaracao id("12345678909");
    DeclaracaoSimplificada declaracao(&id);
    // 1 is written as "S", and the value for no answer as a single space, so the attribute is
    // present even when the question was not answered.
    declaracao.SetDeclaracaoConjunta(1);
    declaracao.SetMudancaEndereco(Declaracao::SemResposta);
    declaracao.SetNumeroQuotas(3);
    declaracao.SetNumeroReciboDeclaracaoAnterior("1234567890");
    declaracao.SetNumeroReciboUltimaDeclaracao("0987654321");
    declaracao.GetInformacoesBancarias().SetDebitoAutomatico(true);
    declaracao.GetInformacoesBancarias().SetCodigoBanco("001");

    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDadosDeclaracao::GerarElemento(&declaracao, "DadosDeclaracao", &rascunho, Uri);
    // The xmlns comes first because the element is still loose in the scratch document; it has not
    // been placed under a root that already declares the namespace.
    EXPECT_EQ(Atributos(no),
              (std::vector<std::string> {
                  "xmlns=" + Uri, "DeclaracaoConjunta=S", "MudancaEndereco= ", "NumeroQuotas=3",
                  "NumeroReciboDeclaracaoAnterior=1234567890", "NumeroReciboUltimaDeclaracao=0987654321"}));
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(no), std::vector<std::string> {"InformacoesBancarias"})
        << "the simplified model has no values of the complete one";
    EXPECT_STREQ(no.child("InformacoesBancarias").attribute("DebitoAutomatico").value(), "1");
    EXPECT_STREQ(no.child("InformacoesBancarias").attribute("CodigoBanco").value(), "001");
}

TEST(FabricaDadosDeclaracao, SemDocumentoNadaSemDeclaracaoElementoNu)
{
    // Without a document the result is an empty node. Without a declaration the element still
    // exists, with its namespace but no data attributes and no children.
    EXPECT_FALSE(FabricaDadosDeclaracao::GerarElemento(nullptr, "DadosDeclaracao", nullptr, Uri));
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDadosDeclaracao::GerarElemento(nullptr, "DadosDeclaracao", &rascunho, Uri);
    EXPECT_EQ(Atributos(no), std::vector<std::string> {"xmlns=" + Uri});
    EXPECT_TRUE(AmbienteDeclaracoes::NomesFilhos(no).empty());
}

TEST(FabricaDadosDeclaracao, LeituraDeValoresRuinsDeixaOPadrao)
{
    struct Caso
    {
        // The raw attributes of the element; the three numbers below are what the reader must make
        // of them.
        std::string atributos;
        int conjunta;
        int mudanca;
        int quotas;
    };
    // "S" and "V" both read as 1, "N" and "F" as 0. Anything else, or a missing attribute, gives
    // 255 for the answers. The quota count falls back to 1 when it is absent, is not a number or
    // does not fit, as 99999999999999 does not fit in 32 bits.
    for (const Caso &caso : std::vector<Caso> {
             {R"(DeclaracaoConjunta="S" MudancaEndereco="N" NumeroQuotas="4")", 1, 0, 4},
             {R"(DeclaracaoConjunta="V" MudancaEndereco="F" NumeroQuotas="8")", 1, 0, 8},
             {R"(DeclaracaoConjunta="" MudancaEndereco="x" NumeroQuotas="dois")", 255, 255, 1},
             {R"(NumeroQuotas="99999999999999")", 255, 255, 1},
             {"", 255, 255, 1},
         }) {
        IdDeclaracao id("A");
        ElementoLido lido("<DadosDeclaracao " + caso.atributos + "/>");
        auto declaracao
            = FabricaDadosDeclaracao::LerElemento(lido.No(), FabricaDadosDeclaracao::Simplificada, &id);
        EXPECT_EQ(declaracao->GetDeclaracaoConjunta(), caso.conjunta) << caso.atributos;
        EXPECT_EQ(declaracao->GetMudancaEndereco(), caso.mudanca) << caso.atributos;
        EXPECT_EQ(declaracao->GetNumeroQuotas(), caso.quotas) << caso.atributos;
        EXPECT_FALSE(declaracao->GetInformacoesBancarias().GetDebitoAutomatico())
            << "a missing InformacoesBancarias reads as the defaults";
        // Addresses are compared, not contents: a copy of the key would fail.
        EXPECT_EQ(&declaracao->GetIdDeclaracao(), &id) << "the declaration borrows the key it is given";
    }
}

TEST(FabricaDadosDeclaracao, OQueEGravadoVoltaIgual)
{
    IdDeclaracao id("A");
    DeclaracaoSimplificada original(&id);
    // The values differ from the reading defaults of 255, 255 and 1, so a field that is not
    // written or not read back cannot pass by chance.
    original.SetDeclaracaoConjunta(0);
    original.SetMudancaEndereco(1);
    original.SetNumeroQuotas(6);
    original.SetNumeroReciboDeclaracaoAnterior("111111111111");
    original.SetNumeroReciboUltimaDeclaracao("222222222222");
    InformacoesBancarias &banco = original.GetInformacoesBancarias();
    banco.SetDebitoAutomatico(true);
    banco.SetCodigoBanco("237");
    banco.SetCodigoAgencia("1234");
    banco.SetDVAgencia("5");
    banco.SetContaCorrente("98765");
    banco.SetDVContaCorrente("X");

    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDadosDeclaracao::GerarElemento(&original, "DadosDeclaracao", &rascunho, Uri);
    // The generated element is read straight from the scratch document, so that document has to
    // stay alive until the reading is done.
    auto lida = FabricaDadosDeclaracao::LerElemento(no, FabricaDadosDeclaracao::Simplificada, &id);
    EXPECT_EQ(lida->GetDeclaracaoConjunta(), 0);
    EXPECT_EQ(lida->GetMudancaEndereco(), 1);
    EXPECT_EQ(lida->GetNumeroQuotas(), 6);
    EXPECT_EQ(lida->GetNumeroReciboDeclaracaoAnterior(), "111111111111");
    EXPECT_EQ(lida->GetNumeroReciboUltimaDeclaracao(), "222222222222");
    const InformacoesBancarias &lido = lida->GetInformacoesBancarias();
    EXPECT_TRUE(lido.GetDebitoAutomatico());
    // Joining the fields checks all five at once: 237, 1234, 5, 98765 and X. They differ from one
    // another, so two fields swapped on the way would change the joined text.
    EXPECT_EQ(lido.GetCodigoBanco() + lido.GetCodigoAgencia() + lido.GetDVAgencia() + lido.GetContaCorrente()
                  + lido.GetDVContaCorrente(),
              "2371234598765X");

    EXPECT_NE(dynamic_cast<DeclaracaoSimplificada *>(lida.get()), nullptr);

    // An empty node is accepted: the kind asked for still decides the class, and the fields keep
    // their defaults.
    auto padrao = FabricaDadosDeclaracao::LerElemento({}, FabricaDadosDeclaracao::Completa, &id);
    EXPECT_NE(dynamic_cast<DeclaracaoCompleta *>(padrao.get()), nullptr);
    EXPECT_EQ(padrao->GetNumeroQuotas(), 1);
    EXPECT_EQ(padrao->GetDeclaracaoConjunta(), Declaracao::SemResposta);
}

TEST(FabricaDadosDeclaracao, ValoresDaCompletaIdaEVolta)
{
    IdDeclaracao id("A");
    DeclaracaoCompleta completa(&id);
    // These amounts are exact in binary, so the round trip is not blurred by rounding. On paper
    // they use a decimal comma and no padding: 100.5 becomes "100,5" and 2 stays "2".
    completa.SetImpostoPagoExterior(100.5);
    completa.SetImpRendaFonteLei(2);
    completa.SetImpostoComplementar(0.25);
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDadosDeclaracao::GerarElemento(&completa, "DadosDeclaracao", &rascunho, Uri);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(no),
              (std::vector<std::string> {"InformacoesBancarias", "Completa"}));
    // The attribute names are part of the file format, including the spelling
    // ImpostoRendaFontaLei, which differs from the setter's name. Changing it would leave the
    // value in existing files unread.
    EXPECT_EQ(Atributos(no.child("Completa")),
              (std::vector<std::string> {"ImpostoPagoExterior=100,5", "ImpostoRendaFontaLei=2",
                                         "ImpostoComplementar=0,25"}));

    auto lida = FabricaDadosDeclaracao::LerElemento(no, FabricaDadosDeclaracao::Completa, &id);
    // Casting to a reference throws if the reader created another class, so the test fails here
    // instead of going on with a wrong object.
    auto &relida = dynamic_cast<DeclaracaoCompleta &>(*lida);
    EXPECT_DOUBLE_EQ(relida.GetImpostoPagoExterior(), 100.5);
    EXPECT_DOUBLE_EQ(relida.GetImpRendaFonteLei(), 2);
    EXPECT_DOUBLE_EQ(relida.GetImpostoComplementar(), 0.25);

    // Each value is guarded on its own.
    ElementoLido ruim(R"(<DadosDeclaracao><Completa ImpostoPagoExterior="x" ImpostoRendaFontaLei="3,5"/>)"
                      R"(</DadosDeclaracao>)");
    // The unreadable first amount becomes 0, while "3,5" after it is still read as 3.5: one bad
    // value does not stop the reading of the rest.
    auto parcial = FabricaDadosDeclaracao::LerElemento(ruim.No(), FabricaDadosDeclaracao::Completa, &id);
    EXPECT_DOUBLE_EQ(dynamic_cast<DeclaracaoCompleta &>(*parcial).GetImpostoPagoExterior(), 0);
    EXPECT_DOUBLE_EQ(dynamic_cast<DeclaracaoCompleta &>(*parcial).GetImpRendaFonteLei(), 3.5);
}

TEST(FabricaDadosDeclaracao, SaidaGravaSuasDatasDepoisDaCompleta)
{
    IdDeclaracao id("A");
    DeclaracaoSaida saida(&id);
    // The arguments are year, month and day, while the file has day, month and year with two-digit
    // padding: 2007, 5, 10 becomes "10/05/2007".
    saida.SetDataNaoResidente(DataHora::Codificar(2007, 5, 10));
    saida.SetDataResidente(DataVazia);
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDadosDeclaracao::GerarElemento(&saida, "DadosDeclaracao", &rascunho, Uri);
    // This kind of declaration also writes the Completa section, and its own Saida section comes
    // after it.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(no),
              (std::vector<std::string> {"InformacoesBancarias", "Completa", "Saida"}));
    EXPECT_EQ(Atributos(no.child("Saida")), std::vector<std::string> {"DataNaoResidente=10/05/2007"})
        << "the empty date is left out";
}

} // namespace
} // namespace zirk
