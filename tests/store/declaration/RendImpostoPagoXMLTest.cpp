#include "common/FalhaEsperada.h"
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "common/store/TesteComStore.h"
#include "model/capitalgains/ColecaoBemGanhoCapital.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "store/declaration/RepositorioRendImpostoPagoXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

TEST(FabricaRendImpostoPago, SemRegistroOuSemDocumento)
{
    pugi::xml_document rascunho;
    // A null record is allowed and gives an element without amounts. The node belongs to
    // `rascunho`, which therefore has to outlive it.
    pugi::xml_node vazio
        = FabricaRendImpostoPago::GerarElemento(nullptr, "RendImpostoPago", &rascunho, "urn:x");
    ASSERT_TRUE(vazio);
    // Asks for one amount by name, since first_attribute() would find the namespace.
    EXPECT_FALSE(vazio.attribute("RendTribPFImpPago")) << "only the namespace of a loose element";
    EXPECT_FALSE(vazio.first_child()) << "the child comes with the amounts only";
    RendImpostoPago registro;
    // Without a document there is nothing to create the node in, and the result is a null handle,
    // not an exception.
    EXPECT_FALSE(FabricaRendImpostoPago::GerarElemento(&registro, "RendImpostoPago", nullptr, "urn:x"));
    // A null node still yields a record, with its amounts at zero, so callers need not treat an
    // absent element apart.
    EXPECT_EQ(FabricaRendImpostoPago::LerElemento(pugi::xml_node(), IdDeclaracao("A"))->GetImpRendFonteTit(),
              0);
}

// No company share and no month of the stock market: where the check of the tax under
// Lei nº 11.033/2004 finds no origin for it.
class DemonstrativosVazios : public IDemonstrativosLei11033
{
public:
    std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &) override
    {
        // An iterator over an empty vector, not a null pointer, so the check can walk it and
        // simply find no shares.
        return std::make_shared<ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>>(
            std::make_shared<std::vector<BemParticipacaoSocietariaGanhoCapital *>>());
    }
    std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) override
    {
        return m_meses.Recuperar(id);
    }

private:
    // Nothing is ever put into this memory repository, so each declaration has no months to offer.
    teste::RepositorioIndiceFixoMemoria<FamiliaRendaVariavel> m_meses;
};

class RendImpostoPagoXMLTest : public teste::TesteComStore
{
protected:
    // filhosA is the content of declaration A. A derived fixture passes another string to start
    // without the RendImpostoPago element.
    explicit RendImpostoPagoXMLTest(const std::string &filhosA = "<Procurador/><RendImpostoPago/>")
        : TesteComStore(filhosA)
    {
    }

    // Reads the file anew on each call, so it shows only what has been saved.
    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // Declared before `cadastro`, whose initialiser takes a copy of this pointer. Both work on the
    // store of the base class, and so do the tests.
    std::shared_ptr<RepositorioRendImpostoPagoXML> repositorio
        = std::make_shared<RepositorioRendImpostoPagoXML>(store);
    CadastroRendImpostoPago cadastro {repositorio, std::make_shared<DemonstrativosVazios>()};
};

TEST_F(RendImpostoPagoXMLTest, IdaEVoltaNaOrdemDosAtributos)
{
    RendImpostoPago *r = cadastro.Recuperar(a);
    // The setters are called in the order the attributes are expected, each with a different
    // number, so two swapped attributes or fields change the text searched for below.
    r->SetRendTribPFImpPago(1);
    r->SetImpComplementarPFImpPago(2);
    r->SetLucrosDividendos(3);
    r->SetRendTribIsenNTribPFImpPago(4);
    r->SetRendTribExclPFImpPago(5);
    r->SetRendTribExcl13Titular(6);
    r->SetImpRendFonteTit(7);
    r->SetRendTribExcl13Dependentes(8);
    r->SetImpRendFonteDep(9);
    r->SetRendTribExclDependentes(10);
    r->SetRendTribIsenNTribDependentes(11);
    r->SetLucrosDividendosDependentes(12);
    r->SetRendTribPFImpPagoDependentes(13);
    r->SetImpComplementarPFImpPagoDependentes(1234.5);
    cadastro.Salvar(a);
    // The text must match in one piece, which fixes the order of the attributes and the decimal
    // comma without a thousands separator: 1234.5 becomes "1234,5". It ends in ">" and not "/>"
    // because the saved element has a child.
    EXPECT_NE(
        DEC().find("<RendImpostoPago RendTribPFImpPago=\"1\" ImpComplementarPFImpPago=\"2\" "
                   "LucrosDividendos=\"3\" RendTribIsenNTribPFImpPago=\"4\" RendTribExclPFImpPago=\"5\" "
                   "RendTribExcl13Titular=\"6\" ImpRendFonteTit=\"7\" RendTribExcl13Dependentes=\"8\" "
                   "ImpRendFonteDep=\"9\" RendTribExclDependentes=\"10\" "
                   "RendTribIsenNTribDependentes=\"11\" LucrosDividendosDependentes=\"12\" "
                   "RendTribPFImpPagoDependentes=\"13\" ImpComplementarPFImpPagoDependentes=\"1234,5\">"),
        std::string::npos)
        << DEC();

    // A second store, repository and registry share no cache with the first, so the values come
    // from the file.
    CadastroRendImpostoPago relido(std::make_shared<RepositorioRendImpostoPagoXML>(
                                       std::make_shared<RepositorioZirkXML>(ambiente.DirDados())),
                                   std::make_shared<DemonstrativosVazios>());
    RendImpostoPago *lido = relido.Recuperar(a);
    EXPECT_EQ(lido->GetRendTribPFImpPago(), 1);
    EXPECT_EQ(lido->GetImpRendFonteTit(), 7);
    EXPECT_EQ(lido->GetImpRendFonteDep(), 9);
    EXPECT_EQ(lido->GetRendTribPFImpPagoDependentes(), 13);
    EXPECT_EQ(lido->GetImpComplementarPFImpPagoDependentes(), 1234.5);
}

TEST_F(RendImpostoPagoXMLTest, UmSoFilhoIsentosDependenteQueOsLeitoresIgnoram)
{
    // The input is irregular on purpose: an amount that is no number, attributes out of order, two
    // IsentosDependente children, and an amount on one of them.
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<Procurador/><RendImpostoPago LucrosDividendos=\"abc\" RendTribPFImpPago=\"5,5\">"
        "<IsentosDependente LucrosDividendos=\"1\"/><IsentosDependente/></RendImpostoPago>");
    RendImpostoPago *r = cadastro.Recuperar(a);
    // The unreadable "abc" counts as zero, and the 1 on the child element does not take its place.
    EXPECT_EQ(r->GetLucrosDividendos(), 0) << "not a number";
    EXPECT_EQ(r->GetRendTribExclPFImpPago(), 0) << "missing";
    EXPECT_EQ(r->GetRendTribPFImpPago(), 5.5);
    EXPECT_EQ(cadastro.Recuperar(a), r) << "the same record while cached";

    // Saving replaces the element's content: the two children become one without attributes, and
    // the attributes return to their fixed order, RendTribPFImpPago first although
    // LucrosDividendos led in the file.
    cadastro.Salvar(a);
    pugi::xml_node elemento = Raiz().child("RendImpostoPago");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(elemento), (std::vector<std::string> {"IsentosDependente"}));
    EXPECT_FALSE(elemento.child("IsentosDependente").first_attribute());
    EXPECT_EQ(std::string(elemento.first_attribute().name()), "RendTribPFImpPago");
}

TEST_F(RendImpostoPagoXMLTest, MensagensEFalhas)
{
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Salvar(a); }),
        "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago");
    // Gives A a pending change, so that a Salvar for B that wrongly wrote the loaded record would
    // leave a trace in the file of A.
    cadastro.Recuperar(a)->SetLucrosDividendos(3);
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Salvar(b); }),
        "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago");
    EXPECT_EQ(DEC().find("LucrosDividendos="), std::string::npos) << "nothing written";

    // The file of B from CaminhoDEC stays. Losing just this one is enough to make the declaration
    // unusable.
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoGC("B"));
    // Answers with false where Recuperar throws, so a caller can ask before loading.
    EXPECT_FALSE(cadastro.PodeAbrirDeclaracao(b));
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Recuperar(b); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // After the failed switch to B the slot is empty; the record of A is not left behind to be
    // taken for that of B.
    EXPECT_EQ(store->GetCache(tipocache::De<RegistroRendImpostoPagoXML>), nullptr);
    EXPECT_TRUE(cadastro.PodeAbrirDeclaracao(a));
}

// The registry's check reaches the demonstratives it was made with.
TEST_F(RendImpostoPagoXMLTest, ValidarDoCadastroComOsDemonstrativos)
{
    // Ten of tax withheld for the dependants, while the demonstratives offer no origin for it. The
    // holder's amount stays zero, so exactly one entry is expected, filed under the dependants.
    cadastro.Recuperar(a)->SetImpRendFonteDep(10);
    ListaPendencias lista;
    cadastro.Validar(a, lista);
    // Ends the test on another size, because the lines below index the first entry.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Ficha, "Demais Rendimentos e Imposto Pago dos Dependentes");
    EXPECT_EQ(lista[0].Mensagem, "Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido");
}

// Starts A with a Procurador and a Bens element but no RendImpostoPago between them, so that
// loading has to create it.
class RendImpostoPagoSemElementoTest : public RendImpostoPagoXMLTest
{
protected:
    RendImpostoPagoSemElementoTest()
        : RendImpostoPagoXMLTest("<Procurador/><Bens/>")
    {
    }
};

TEST_F(RendImpostoPagoSemElementoTest, CriadoVazioDepoisDoProcuradorOuNoFim)
{
    RendImpostoPago *r = cadastro.Recuperar(a);
    EXPECT_EQ(r->GetImpRendFonteTit(), 0);
    // The new element goes right after Procurador and ahead of Bens. It is already in the document
    // after Recuperar, before any save.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Procurador", "RendImpostoPago", "Bens"}));
    EXPECT_FALSE(Raiz().child("RendImpostoPago").first_attribute());
    EXPECT_FALSE(Raiz().child("RendImpostoPago").first_child()) << "no child until saved";

    cadastro.Recuperar(b);
    // B has no Procurador to follow, so the element is put at the end.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendImpostoPago"}));
}

} // namespace
} // namespace zirk
