/*
 * Checks the record of exempt income from its XML element up to the registry that totals and
 * validates it. Recuperar loads the record of one declaration and keeps it cached, the registry's
 * calculations combine that record with amounts from test demonstratives, and Salvar writes it
 * back for the same declaration only. Loading another declaration drops the cached record along
 * with unsaved changes. The tests look at the values in memory, the store's document and the text
 * of the file.
 */
#include "common/FalhaEsperada.h"
#include "common/model/CadastrosEmMemoria.h"
#include "common/store/TesteComStore.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "store/declaration/RepositorioRendIsentosNaoTributaveisXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The repository under the registry, wired as the program wires it: the registry reads the demonstratives.
class RendIsentosNaoTributaveisXMLTest : public teste::TesteComStore
{
protected:
    // The default gives A a bare RendimentosIsento element after RendsPF; the derived fixture
    // passes a string without it.
    explicit RendIsentosNaoTributaveisXMLTest(const std::string &filhosA = "<RendsPF/><RendimentosIsento/>")
        : TesteComStore(filhosA)
    {
    }

    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // Declared before `isentos`, which is wired to it. Tests change the amounts here and the
    // registry sees them in its next calculation.
    teste::DemonstrativosDeTeste d;
    std::shared_ptr<RepositorioRendIsentosNaoTributaveisXML> repositorio
        = std::make_shared<RepositorioRendIsentosNaoTributaveisXML>(store);
    CadastroRendIsentosNaoTributaveis isentos = teste::IsentosSobre(repositorio, d);
};

TEST_F(RendIsentosNaoTributaveisXMLTest, IdaEVoltaNaOrdemDosAtributos)
{
    RendIsentosNaoTributaveis *r = isentos.Recuperar(a);
    EXPECT_EQ(r->GetIsentoDescricao(), "");
    EXPECT_EQ(isentos.CalcularTotal(a), 0) << "the skeleton's bare element";
    // Each field gets its own value, in the order the attributes are expected, so a swapped pair
    // shows in the text searched for below.
    r->SetIsentoDescricao("Prêmio");
    r->SetIsentoLucros(1);
    r->SetIsentoIndenizacao(2);
    r->SetIsentoPeculio(3);
    r->SetIsentoAposentadoria(4);
    r->SetIsentoPoupanca(5);
    r->SetIsentoPensao(6);
    r->SetIsentoPatrimonio(7);
    r->SetIsentoOutros(8);
    r->SetIsentoSocio(9);
    r->SetIsentoBolsa(10);
    r->SetAvisoUnico(11);
    r->SetAvisoMoeda(12);
    r->SetAvisoPequeno(13);
    r->SetAvisoOutros(14.5);
    r->SetRendDependentes(10.005);
    isentos.Salvar(a);
    // One continuous match fixes the attribute order and the decimal comma. The three decimals of
    // 10,005 are kept, and the element closes at once because it has no children.
    EXPECT_NE(DEC().find("<RendimentosIsento IsentoDescricao=\"Prêmio\" IsentoLucros=\"1\" "
                         "IsentoIndenizacao=\"2\" IsentoPeculio=\"3\" IsentoAposentadoria=\"4\" "
                         "IsentoPoupanca=\"5\" IsentoPensao=\"6\" IsentoPatrimonio=\"7\" IsentoOutros=\"8\" "
                         "IsentoSocio=\"9\" IsentoBolsa=\"10\" AvisoUnico=\"11\" AvisoMoeda=\"12\" "
                         "AvisoPequeno=\"13\" AvisoOutros=\"14,5\" RendDependentes=\"10,005\"/>"),
              std::string::npos)
        << DEC();

    // Read through a new store, and through the repository directly, since these checks need no
    // demonstratives.
    RepositorioRendIsentosNaoTributaveisXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    RendIsentosNaoTributaveis *lido = relido.Recuperar(a);
    EXPECT_EQ(lido->GetIsentoDescricao(), "Prêmio");
    EXPECT_EQ(lido->GetIsentoLucros(), 1);
    EXPECT_EQ(lido->GetIsentoBolsa(), 10);
    EXPECT_EQ(lido->GetAvisoOutros(), 14.5);
    EXPECT_EQ(lido->GetRendDependentes(), 10.005);
    // Adds up the four Aviso fields: 11 + 12 + 13 + 14.5 = 50.5.
    EXPECT_EQ(lido->CalcularAvisoTotalInformado(), 50.5);
}

TEST_F(RendIsentosNaoTributaveisXMLTest, LeituraPelosSetters)
{
    // The description is one character too long, IsentoLucros has a decimal too many, and
    // IsentoPeculio is no number, so loading has to apply the same limits as the setters.
    ambiente.EscreverDeclaracao("A", "Ana",
                                "<RendsPF/><RendimentosIsento IsentoDescricao=\"" + std::string(61, 'd')
                                    + "\" IsentoLucros=\"1234,567\" IsentoPeculio=\"x\" "
                                      "RendDependentes=\"10,005\"/>");
    RendIsentosNaoTributaveis *r = isentos.Recuperar(a);
    // The third decimal is cut off, not rounded: 1234,567 gives 1234.56, where rounding would give
    // 1234.57.
    EXPECT_EQ(r->GetIsentoLucros(), 1234.56);
    EXPECT_EQ(r->GetIsentoPeculio(), 0) << "not a number";
    EXPECT_EQ(r->GetIsentoPensao(), 0) << "missing";
    // This field is not cut to two decimals, unlike IsentoLucros above.
    EXPECT_EQ(r->GetRendDependentes(), 10.005);
    // Cut from 61 characters to the first 60, without an error.
    EXPECT_EQ(r->GetIsentoDescricao(), std::string(60, 'd'));
}

TEST_F(RendIsentosNaoTributaveisXMLTest, CadastroCalculaSobreORegistroDeCadaCarga)
{
    // This amount lives in the demonstratives, not in the record, so it survives the reload
    // further down.
    d.transportesGanhosCapital.SetTotalPequenoValor(50);
    RendIsentosNaoTributaveis *r = isentos.Recuperar(a);
    r->SetAvisoUnico(100);
    // The 100 typed into the record plus the 50 carried over from the demonstratives.
    EXPECT_EQ(isentos.CalcularAvisoTotalTransporte(a), 150);
    EXPECT_EQ(isentos.Recuperar(a), r) << "the same record while cached";

    // After the store switches declarations the record of A is read anew.
    isentos.Recuperar(b);
    // The load of B displaced the record of A, so the test goes on with the new pointer and no
    // longer touches `r`.
    RendIsentosNaoTributaveis *relido = isentos.Recuperar(a);
    EXPECT_EQ(relido->GetAvisoUnico(), 0) << "unsaved changes are dropped";
    // The typed 100 is gone and the 50 from the demonstratives remains, so the registry works on
    // the record now loaded, not on the first one.
    EXPECT_EQ(isentos.CalcularAvisoTotalTransporte(a), 50);
}

TEST_F(RendIsentosNaoTributaveisXMLTest, ValidarDoCadastroNoRegistroDaDeclaracao)
{
    // One cent above the limit of 16249.44 named in the message, the smallest excess in whole
    // cents.
    isentos.Recuperar(a)->SetIsentoAposentadoria(16249.45);
    ListaPendencias lista;
    isentos.Validar(a, lista);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Mensagem, "O valor da linha 6 não pode ser superior a R$16.249,44.");
    EXPECT_EQ(lista[0].Ficha, "Rendimentos Isentos e Não-tributáveis");
}

TEST_F(RendIsentosNaoTributaveisXMLTest, MensagensEFalhas)
{
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { isentos.Salvar(a); }),
              "Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar "
              "Rendimentos Isentos e não Tributáveis");
    // The pending change would show up in the file of A if the refused Salvar for B wrote
    // anything.
    isentos.Recuperar(a)->SetIsentoBolsa(1);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { isentos.Salvar(b); }),
              "Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar "
              "Rendimentos Isentos e não Tributáveis");
    EXPECT_EQ(DEC().find("IsentoBolsa"), std::string::npos) << "nothing written";

    // The attribute value lacks its quotes. "<Declaracao>" takes 12 characters and "<A b=" five
    // more, so the parser stops at the c in column 18, which is the column in the message, counted
    // from one.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"), "<Declaracao><A b=c/></Declaracao>");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { isentos.Recuperar(b); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 18");
    EXPECT_EQ(store->GetCache(tipocache::De<RegistroRendIsentosNaoTributaveisXML>), nullptr)
        << "the next Recuperar tries again";
    // With a readable file in place the same call succeeds, because the failure left nothing in
    // the cache.
    ambiente.EscreverDeclaracao("B", "Bia");
    EXPECT_EQ(isentos.Recuperar(b)->GetIsentoBolsa(), 0);
}

// Gives A no RendimentosIsento element, only the neighbours between which it belongs.
class RendIsentosSemElementoTest : public RendIsentosNaoTributaveisXMLTest
{
protected:
    RendIsentosSemElementoTest()
        : RendIsentosNaoTributaveisXMLTest("<RendsPF/><Bens/>")
    {
    }
};

TEST_F(RendIsentosSemElementoTest, CriadoDepoisDeRendsPFOuNoFim)
{
    isentos.Recuperar(a);
    // Recuperar alone creates the element, right after RendsPF and before Bens, and without
    // attributes.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendsPF", "RendimentosIsento", "Bens"}));
    EXPECT_FALSE(Raiz().child("RendimentosIsento").first_attribute());

    isentos.Recuperar(b);
    // B has no RendsPF to follow, so the element closes the document.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendimentosIsento"}));
}

} // namespace
} // namespace zirk
