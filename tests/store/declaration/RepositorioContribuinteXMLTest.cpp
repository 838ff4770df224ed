/*
 * Checks how the taxpayer's record, with its nested address and spouse, is turned into XML and
 * back, first through the factories alone and then through repositories over real files. The
 * factories work on any node, so those tests use a draft document or literal text. The spouse has
 * no storage of its own: its repository reads and saves through the taxpayer's repository, so
 * loading, caching and errors follow the taxpayer. The last test covers a further record with its
 * own element, kept by another repository on the same store.
 */
#include "store/declaration/RepositorioContribuinteXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/FabricaConjuge.h"
#include "store/declaration/FabricaContribuinte.h"
#include "store/declaration/FabricaEndereco.h"
#include "store/declaration/RepositorioConjugeXML.h"
#include "store/declaration/RepositorioInventarianteXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

const std::string Uri = "urn:zirk2007:declaracao";

TEST(FabricaContribuinte, NovoContribuinteEscritoELido)
{
    // The document owns the nodes, and pugixml nodes are plain handles into it, so it must outlive
    // the element used below.
    pugi::xml_document rascunho;
    Contribuinte novo;
    pugi::xml_node no = FabricaContribuinte::GerarElemento(&novo, "Contribuinte", &rascunho, Uri);
    // An unset date is written as 31/12/1870, and reading that text gives DataVazia again.
    EXPECT_EQ(no.attribute("DataNascimento").value(), std::string("31/12/1870"));
    EXPECT_EQ(no.attribute("TituloEleitoral").value(), std::string(""));
    EXPECT_FALSE(no.child("NaturezaOcupacao").first_attribute()) << "bare rows";
    EXPECT_FALSE(no.child("OcupacaoPrincipal").first_attribute());
    EXPECT_FALSE(no.child("Conjuge").attribute("CPF")) << "an empty CPF is not written";
    // A flag nobody has answered holds 255; it is written as one blank and read back as 255.
    EXPECT_EQ(no.child("Conjuge").attribute("BensComunsInformados").value(), std::string(" "));

    // The declarant's CPF is not taken from the element. It comes from the id, and the spouse
    // receives it on reading.
    IdDeclaracao id("1");
    id.SetCPF("12345678909");
    auto lido = FabricaContribuinte::LerElemento(no, id);
    EXPECT_EQ(lido->GetDataNascimento(), DataVazia);
    EXPECT_EQ(lido->GetTituloEleitoral(), "");
    EXPECT_EQ(lido->GetNaturezaOcupacao().GetCodigo(), "");
    EXPECT_EQ(lido->GetEndereco().GetTipoEndereco(), Endereco::NoBrasil);
    EXPECT_EQ(lido->GetEndereco().GetUF().GetCodigo(), "");
    EXPECT_EQ(lido->GetConjuge().GetCPF(), "");
    EXPECT_EQ(lido->GetConjuge().GetCPFDeclarante(), "12345678909");
    EXPECT_EQ(lido->GetConjuge().GetBensComunsInformados(), 255);
    EXPECT_EQ(lido->GetConjuge().GetEhSimplificada(), 255);

    // A null node still gives a usable default record that carries the declarant's CPF.
    auto semNo = FabricaContribuinte::LerElemento(pugi::xml_node(), id);
    EXPECT_EQ(semNo->GetConjuge().GetCPFDeclarante(), "12345678909");
    // Without a document to create it in, the result is a null node, which converts to false.
    EXPECT_FALSE(FabricaContribuinte::GerarElemento(&novo, "Contribuinte", nullptr, Uri));
}

TEST(FabricaContribuinte, TodosOsCamposIdaEVolta)
{
    // Each field gets a value that differs from its default, so a field that is not written or not
    // read shows up as a difference.
    Contribuinte c;
    c.SetDataNascimento(DataHora::Codificar(1970, 8, 15));
    c.SetTituloEleitoral("1234567890108");
    c.SetNaturezaOcupacao({"11", "Empregado"});
    c.SetOcupacaoPrincipal({"101", "Diretor"});
    // A reference into c, so these setters change the record itself.
    Endereco &e = c.GetEndereco();
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("DAS FLORES");
    e.SetNumero("100");
    e.SetComplemento("AP 1");
    e.SetBairro("CENTRO");
    e.SetCEP("01310100");
    e.SetDDDFone("11");
    e.SetNumeroFone("33334444");
    e.SetDDDFax("11");
    e.SetNumeroFax("33335555");
    e.SetEmail("a@b.com.br");
    e.SetContactarViaEmail(true);
    e.SetUF({"SP", "São Paulo"});
    e.SetMunicipio({"7107", "São Paulo"});
    c.SetConjuge(std::make_unique<Conjuge>("12345678909"));
    // Taken after SetConjuge on purpose: that call gives c a new object, and a reference obtained
    // earlier would point to the replaced one.
    Conjuge &j = c.GetConjuge();
    j.SetCPF("11144477735");
    j.SetBaseCalculo(1234.5);
    j.SetImpostoRetidoFonte(0.01);
    j.SetCarneLeao(10);
    j.SetRendIsentos(20);
    j.SetRendTribExclusiva(30);
    j.SetBensComunsInformados(1);
    j.SetEhSimplificada(0);

    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaContribuinte::GerarElemento(&c, "Contribuinte", &rascunho, Uri);
    IdDeclaracao id("1");
    id.SetCPF("12345678909");
    auto l = FabricaContribuinte::LerElemento(no, id);
    EXPECT_EQ(l->GetDataNascimento(), c.GetDataNascimento());
    EXPECT_EQ(l->GetTituloEleitoral(), "1234567890108");
    EXPECT_EQ(l->GetNaturezaOcupacao().GetDescricao(), "Empregado");
    EXPECT_EQ(l->GetOcupacaoPrincipal().GetCodigo(), "101");
    const Endereco &le = l->GetEndereco();
    // The pairs hold copies of the strings. A failure prints both values but not the field, so the
    // differing texts are what identifies it.
    for (auto [lido, escrito] :
         std::vector<std::pair<std::string, std::string>> {{le.GetTipoLogradouro(), "RUA"},
                                                           {le.GetLogradouro(), "DAS FLORES"},
                                                           {le.GetNumero(), "100"},
                                                           {le.GetComplemento(), "AP 1"},
                                                           {le.GetBairro(), "CENTRO"},
                                                           {le.GetCEP(), "01310100"},
                                                           {le.GetDDDFone(), "11"},
                                                           {le.GetNumeroFone(), "33334444"},
                                                           {le.GetDDDFax(), "11"},
                                                           {le.GetNumeroFax(), "33335555"},
                                                           {le.GetEmail(), "a@b.com.br"},
                                                           {le.GetUF().GetCodigo(), "SP"},
                                                           {le.GetMunicipio().GetDescricao(), "São Paulo"}})
        EXPECT_EQ(lido, escrito);
    EXPECT_TRUE(le.GetContactarViaEmail());
    const Conjuge &lj = l->GetConjuge();
    EXPECT_EQ(lj.GetCPF(), "11144477735");
    EXPECT_EQ(lj.GetBaseCalculo(), 1234.5);
    EXPECT_EQ(lj.GetImpostoRetidoFonte(), 0.01);
    EXPECT_EQ(lj.GetCarneLeao(), 10);
    EXPECT_EQ(lj.GetRendIsentos(), 20);
    EXPECT_EQ(lj.GetRendTribExclusiva(), 30);
    EXPECT_EQ(lj.GetBensComunsInformados(), 1);
    EXPECT_EQ(lj.GetEhSimplificada(), 0);
}

TEST(FabricaEndereco, CepCortadoPeloTipoDeEndereco)
{
    // The same nine-character CEP is read under three address types. Type 1 keeps all nine, type 0
    // cuts it to 12345678, and the unreadable "x" behaves like 0. The cut depends on the type, so
    // the type has to be known before the CEP is set.
    pugi::xml_document d;
    ASSERT_TRUE(
        d.load_string("<E TipoEndereco=\"1\" CEP=\"123456789\" Email=\"\" ContactarViaEmail=\"true\"/>"
                      "<F TipoEndereco=\"0\" CEP=\"123456789\"/><G TipoEndereco=\"x\" CEP=\"123456789\"/>"));
    auto exterior = FabricaEndereco::LerElemento(d.child("E"));
    EXPECT_EQ(exterior->GetCEP(), "123456789");
    // The flag stays true although the e-mail is empty.
    EXPECT_TRUE(exterior->GetContactarViaEmail()) << "read after the e-mail";
    EXPECT_EQ(FabricaEndereco::LerElemento(d.child("F"))->GetCEP(), "12345678");
    EXPECT_EQ(FabricaEndereco::LerElemento(d.child("G"))->GetCEP(), "12345678");
}

TEST(FabricaConjuge, ValoresRuinsFicamNoPadrao)
{
    // An unreadable number leaves 0 and an unreadable flag leaves 255, without failing the whole
    // read. The comma is the decimal mark, so "1,5" gives 1.5, and "V" counts as 1.
    pugi::xml_document d;
    ASSERT_TRUE(
        d.load_string("<Conjuge CPF=\"\" BaseCalculo=\"x\" CarneLeao=\"1,5\" BensComunsInformados=\"V\" "
                      "EhSimplificada=\"talvez\"/>"));
    IdDeclaracao id("1");
    auto j = FabricaConjuge::LerElemento(d.child("Conjuge"), id);
    EXPECT_EQ(j->GetCPF(), "");
    EXPECT_EQ(j->GetBaseCalculo(), 0);
    EXPECT_EQ(j->GetCarneLeao(), 1.5);
    EXPECT_EQ(j->GetBensComunsInformados(), 1);
    EXPECT_EQ(j->GetEhSimplificada(), 255);
}

class RepositorioContribuinteXMLTest : public ::testing::Test
{
protected:
    RepositorioContribuinteXMLTest()
    {
        // A lacks the Contribuinte element and B has one, which separates creating from reading.
        ambiente.EscreverDeclaracao("A", "Ana", "<Bens/><Dividas/>");
        ambiente.EscreverDeclaracao("B", "Bia", "<Contribuinte TituloEleitoral=\"0043568701007\"/>");
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
        // Held by shared pointer because the spouse's repository is built on this same object.
        contribuintes = std::make_shared<RepositorioContribuinteXML>(store);
    }

    std::string DEC(const std::string &chave) { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(chave)); }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    std::shared_ptr<RepositorioContribuinteXML> contribuintes;
    IdDeclaracao a {"A"}, b {"B"};
};

TEST_F(RepositorioContribuinteXMLTest, ElementoCriadoDepoisDoIdESalvo)
{
    Contribuinte *c = contribuintes->Recuperar(a);
    // The element already exists after Recuperar, directly behind IdDeclaracao, which is the first
    // child.
    EXPECT_EQ(
        std::string(store->GetDocumentoDeclaracao().document_element().first_child().next_sibling().name()),
        "Contribuinte");
    c->SetTituloEleitoral("1234567890108");
    c->GetEndereco().SetLogradouro("RUA A");
    contribuintes->Salvar(a);
    std::string dec = DEC("A");
    // The occupation rows are bare when nothing was set, while the address writes even its empty
    // attributes.
    EXPECT_NE(
        dec.find("<Contribuinte DataNascimento=\"31/12/1870\" TituloEleitoral=\"1234567890108\">"
                 "<NaturezaOcupacao/><OcupacaoPrincipal/><Endereco TipoLogradouro=\"\" Logradouro=\"RUA A\""),
        std::string::npos)
        << dec;
    // Text offsets stand in for element order; the check above has already shown that Contribuinte
    // is present.
    EXPECT_LT(dec.find("<IdDeclaracao"), dec.find("<Contribuinte"));
    EXPECT_LT(dec.find("<Contribuinte"), dec.find("<Bens"));
    EXPECT_EQ(contribuintes->Recuperar(a), c) << "the cached record";
}

TEST_F(RepositorioContribuinteXMLTest, OutraDeclaracaoEhAbertaAntes)
{
    contribuintes->Recuperar(a);
    // Opening B closes A for this repository, so the later Salvar for A must be refused instead of
    // writing B's record under A.
    Contribuinte *c = contribuintes->Recuperar(b);
    EXPECT_TRUE(store->EhDeclaracaoCorrente(b));
    EXPECT_EQ(c->GetTituloEleitoral(), "0043568701007");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { contribuintes->Salvar(a); }),
              "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte");
}

TEST_F(RepositorioContribuinteXMLTest, ConjugeSalvoPeloContribuinte)
{
    RepositorioConjugeXML conjuges(contribuintes);
    Conjuge *j = conjuges.Recuperar(a);
    // The spouse is part of the taxpayer's cached record, not a copy, so a change through j is
    // what the taxpayer's Salvar writes.
    EXPECT_EQ(j, &contribuintes->Recuperar(a)->GetConjuge());
    j->SetBaseCalculo(5000);
    conjuges.Salvar(a);
    // BaseCalculo comes first because the empty CPF is left out.
    EXPECT_NE(DEC("A").find("<Conjuge BaseCalculo=\"5000\""), std::string::npos);

    // Drops the taxpayer's record that the spouse's Salvar depends on. The failure then carries
    // two messages, the spouse's own followed by the one from the taxpayer's repository.
    store->LimparCache();
    RepositorioConjugeXML semContribuinteEmCache(contribuintes);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { semContribuinteEmCache.Salvar(a); }),
              "Repositório XML - Erro salvando repositório Conjuge! "
              "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte");
    // The store's cause stays with the spouse's message: the damaged file's line and column.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"), "<Declaracao");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { conjuges.Recuperar(b); }),
              "Repositório XML - Erro recuperando repositório Conjuge! "
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 11");
}

TEST_F(RepositorioContribuinteXMLTest, FalhaDeCargaDeixaRegistroPadraoERecomeca)
{
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao>\n <A b=c/>\n</Declaracao>\n");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { contribuintes->Recuperar(b); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7");
    // Nothing is cached for the failed load, so the store cannot serve an incomplete record
    // afterwards.
    EXPECT_FALSE(store->GetCache(tipocache::De<RegistroContribuinteXML>));
    EXPECT_FALSE(contribuintes->PodeAbrirDeclaracao(b));
    // The failure does not block the repository: the next Recuperar opens A and gives a record
    // with the default date.
    EXPECT_EQ(contribuintes->Recuperar(a)->GetDataNascimento(), DataVazia);
}

TEST_F(RepositorioContribuinteXMLTest, InventarianteDepoisDasDividas)
{
    RepositorioInventarianteXML inventariantes(store);
    Inventariante *i = inventariantes.Recuperar(a);
    // The punctuation is removed before writing; the file holds 12345678909.
    i->SetCPFInventariante("123.456.789-09");
    i->SetNomeInventariante("MARIA");
    i->SetEndInventariante("RUA B, 2");
    inventariantes.Salvar(a);
    std::string dec = DEC("A");
    // The element is new, and it must come directly after Dividas.
    EXPECT_NE(
        dec.find("<Dividas/><Inventariante CPFInventariante=\"12345678909\" NomeInventariante=\"MARIA\" "
                 "EndInventariante=\"RUA B, 2\"/>"),
        std::string::npos)
        << dec;

    // With the cache cleared and a new repository, the name has to be read again from what was
    // saved.
    store->LimparCache();
    RepositorioInventarianteXML outro(store);
    EXPECT_EQ(outro.Recuperar(a)->GetNomeInventariante(), "MARIA");
    // This repository has A loaded, which does not allow saving B.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { outro.Salvar(b); }),
              "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante");
}

} // namespace
} // namespace zirk
