/*
 * Checks a single record, stored as the attributes of one element, through the registry that sits
 * on its repository. The registry loads and saves the record and also adds up totals from other
 * sources, which the tests fill in memory. Values go in through the pointer returned by Recuperar
 * and reach the file with Salvar, which is refused for a declaration that was not loaded.
 */
#include "common/FalhaEsperada.h"
#include "common/model/CadastrosEmMemoria.h"
#include "common/store/TesteComStore.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "store/declaration/RepositorioRendTribExclusivaXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The repository under the registry, wired as the program wires it: the registry reads the demonstratives.
class RendTribExclusivaXMLTest : public teste::TesteComStore
{
protected:
    // The parameter lets a derived fixture start A with other children; by default the element is
    // already there.
    explicit RendTribExclusivaXMLTest(const std::string &filhosA = "<RendimentosIsento/><RendTribExclusiva/>")
        : TesteComStore(filhosA)
    {
    }

    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // The registry is built from both d and repositorio, so they must be declared before it.
    teste::DemonstrativosDeTeste d;
    std::shared_ptr<RepositorioRendTribExclusivaXML> repositorio
        = std::make_shared<RepositorioRendTribExclusivaXML>(store);
    CadastroRendTribExclusiva exclusivos = teste::ExclusivosSobre(repositorio, d);
};

TEST_F(RendTribExclusivaXMLTest, IdaEVoltaNaOrdemDosAtributos)
{
    // This is the record Salvar writes, so the setters below need no further call to hand the
    // changes over.
    RendTribExclusiva *r = exclusivos.Recuperar(a);
    EXPECT_EQ(r->GetOutros(), 0);
    r->SetRendAplicacoesFinanceiras(0.01);
    // Three decimals on purpose: the value must pass through the file without being rounded to
    // cents.
    r->SetOutros(10.005);
    r->SetDescricaoOutros("Prêmio <de> \"loteria\"");
    r->SetRendDependentes(1500.5);
    exclusivos.Salvar(a);
    EXPECT_NE(
        DEC().find("<RendTribExclusiva RendAplicacoesFinanceiras=\"0,01\" Outros=\"10,005\" "
                   "DescricaoOutros=\"Prêmio &lt;de> &quot;loteria&quot;\" RendDependentes=\"1500,5\"/>"),
        std::string::npos)
        << DEC();

    // Reads through a new store, so the values come from the disk and not from the cached record.
    RepositorioRendTribExclusivaXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    RendTribExclusiva *lido = relido.Recuperar(a);
    EXPECT_EQ(lido->GetRendAplicacoesFinanceiras(), 0.01);
    EXPECT_EQ(lido->GetOutros(), 10.005) << "read as stored, not cut";
    EXPECT_EQ(lido->GetDescricaoOutros(), "Prêmio <de> \"loteria\"");
    EXPECT_EQ(lido->GetRendDependentes(), 1500.5);
    EXPECT_EQ(lido->GetIdDeclaracao().GetIDDeclaracao(), "A");
}

TEST_F(RendTribExclusivaXMLTest, TotalDoCadastroSoComOsValoresQueLheCabem)
{
    // A copy, so the fixture's own id keeps its setting.
    IdDeclaracao completa = a;
    completa.SetCompleta(true);
    auto decimo = std::make_unique<RendPJ>();
    decimo->SetDecimoTerceiro(1000);
    d.repositorioRendPJ->Adicionar(completa, false, std::move(decimo));
    d.transportesGanhosCapital.SetTotalExclusivo(400);
    d.repositorioVariacaoCambial->transportes.SetExclusivoBens(5.05);
    d.repositorioVariacaoCambial->transportes.SetExclusivoEspecie(6.06);
    d.repositorioPlanilha->Linha(completa, 2).SetBaseCalculoImposto(300);
    RendTribExclusiva *r = exclusivos.Recuperar(completa);
    r->SetRendAplicacoesFinanceiras(70.07);
    r->SetOutros(80.08);
    r->SetRendDependentes(90.09);

    // The registry's total takes four of the amounts: 5.05 + 6.06 + 70.07 + 80.08 = 161.26. The
    // full total adds the 1000, 400, 300 and 90.09 set above, giving 1951.35. The tolerance
    // absorbs binary rounding of the cents.
    EXPECT_NEAR(exclusivos.CalcularTotalRendTribExclusiva(completa), 161.26, 1e-9);
    EXPECT_NEAR(exclusivos.CalcularTotal(completa), 1951.35, 1e-9) << "the sheet's total takes every line";
}

TEST_F(RendTribExclusivaXMLTest, ValidarEPodeAbrir)
{
    // One negative amount is enough to produce two entries in the list.
    exclusivos.Recuperar(a)->SetOutros(-1);
    ListaPendencias lista;
    exclusivos.Validar(a, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Ficha, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva");
    EXPECT_TRUE(exclusivos.PodeAbrirDeclaracao(b));
    // No declaration Z was written, and the answer is false instead of an exception.
    EXPECT_FALSE(exclusivos.PodeAbrirDeclaracao(IdDeclaracao("Z")));
}

TEST_F(RendTribExclusivaXMLTest, MensagensEFalhas)
{
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { exclusivos.Salvar(a); }),
              "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar "
              "Rendimentos Sujeitos à Tributação Exclusiva");
    exclusivos.Recuperar(a)->SetOutros(3);
    // A is loaded now, but a record loaded for A must not be saved as B's.
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { exclusivos.Salvar(b); }),
              "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar "
              "Rendimentos Sujeitos à Tributação Exclusiva");
    EXPECT_EQ(DEC().find("Outros="), std::string::npos) << "nothing written";

    // The file disappears before B is first opened, so opening is what fails.
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC("B"));
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { exclusivos.Recuperar(b); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // After the failure the slot is empty: neither a partial record for B nor the earlier one for
    // A stays cached.
    EXPECT_EQ(store->GetCache(tipocache::De<RegistroRendTribExclusivaXML>), nullptr);
}

// Starts A without the element, so that loading has to create it.
class RendTribExclusivaSemElementoTest : public RendTribExclusivaXMLTest
{
protected:
    RendTribExclusivaSemElementoTest()
        : RendTribExclusivaXMLTest("<RendimentosIsento/><Dependentes/>")
    {
    }
};

TEST_F(RendTribExclusivaSemElementoTest, CriadoDepoisDeRendimentosIsentoOuNoFim)
{
    exclusivos.Recuperar(a);
    EXPECT_EQ(
        AmbienteDeclaracoes::NomesFilhos(Raiz()),
        (std::vector<std::string> {"IdDeclaracao", "RendimentosIsento", "RendTribExclusiva", "Dependentes"}));
    // The new element stays bare on loading; attributes are a matter for Salvar.
    EXPECT_FALSE(Raiz().child("RendTribExclusiva").first_attribute());

    // B lacks RendimentosIsento, so the element goes last.
    exclusivos.Recuperar(b);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendTribExclusiva"}));
}

} // namespace
} // namespace zirk
