/*
 * Checks that the list of rural results per country survives the trip from the registry to the
 * declaration file and back. The fixture puts a registry over an XML repository working on the
 * store of the base class, and entries reach the file when Salvar is called. The outcome is then
 * read by routes that bypass that repository's memory: NoArquivo parses the file directly, and a
 * second repository over a new store loads the same folder. The last test pins the texts raised
 * when an operation comes before Recuperar or gets null.
 */
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/rural/ReceitasDespesasARXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The last three arguments are all doubles, so swapping two of them compiles without a word; the
// order is revenue, expense, dollar result.
std::unique_ptr<ReceitaDespesaExteriorAR> Pais(int codigo, double receita, double despesa, double dolar)
{
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(codigo);
    pais->SetReceitaBrutaTotal(receita);
    pais->SetDespesaCusteioInvestimento(despesa);
    pais->SetResultadoDolar(dolar);
    return pais;
}

class ReceitasDespesasExteriorARXMLTest : public teste::TesteComStore
{
protected:
    // The countries as the file holds them.
    std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>> NoArquivo()
    {
        // The document dies with this call, while the countries returned are objects of their own
        // and outlive it.
        pugi::xml_document documento;
        EXPECT_TRUE(documento.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str()));
        return FabricaColecaoReceitasDespesasExteriorAR::LerLista(
            documento.document_element().child("ATIVIDADERURAL_EXTERIOR").child("RDsAR"), a);
    }

    // Has to stay above cadastro: members are built in declaration order, and the registry's
    // initializer takes this pointer.
    std::shared_ptr<RepositorioReceitasDespesasExteriorARXML> repositorio
        = std::make_shared<RepositorioReceitasDespesasExteriorARXML>(store);
    CadastroReceitasDespesasExteriorAR cadastro {repositorio};
};

TEST_F(ReceitasDespesasExteriorARXMLTest, IdaEVoltaComPaisRepetidoEPaisEmBranco)
{
    // No Recuperar is needed before Incluir, unlike Atualizar, Excluir and Salvar. The four
    // entries cover a repeated code, a blank country, and a country with no code but a dollar
    // result of -5.
    cadastro.Incluir(a, Pais(249, 1234.5, 0.01, -5));
    cadastro.Incluir(a, Pais(249, 10, 20, 30));
    cadastro.Incluir(a, Pais(0, 0, 0, 0));
    cadastro.Incluir(a, Pais(0, 0, 0, -5));
    cadastro.Salvar(a);
    EXPECT_NE(
        ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"))
            .find("<RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"1234,5\" DespesaCusteioInvestimento=\"0,01\" "
                  "ResultadoDolar=\"-5\"/>"),
        std::string::npos);
    auto lidos = NoArquivo();
    ASSERT_EQ(lidos.size(), 3u) << "only the country with no code and no value is left out";
    EXPECT_EQ(lidos[1]->GetCodigoPais(), 249);
    EXPECT_EQ(lidos[1]->GetResultadoDolar(), 30);
    EXPECT_EQ(lidos[2]->GetResultadoDolar(), -5);
    // Leaving the blank country out happens in the file; the list in memory still holds the four
    // that were entered.
    EXPECT_EQ(cadastro.Recuperar(a)->Quantidade(), 4);

    auto relido = std::make_shared<RepositorioReceitasDespesasExteriorARXML>(
        std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    CadastroReceitasDespesasExteriorAR paises(relido);
    // The totals add both entries of country 249: 1234.5 + 10 for revenue, 0.01 + 20 for expense,
    // and -5 + 30 - 5 = 20 for the dollar result, where the country with no code counts too.
    EXPECT_EQ(paises.CalcularTotalReceitas(a), 1244.5);
    EXPECT_EQ(paises.CalcularTotalDespesas(a), 20.01);
    EXPECT_EQ(paises.CalcularTotalResultadoDolar(a), 20);
}

// The countries and the Brasil months share the list name, each in its own set.
TEST_F(ReceitasDespesasExteriorARXMLTest, PaisesEMesesCadaUmNoSeuConjunto)
{
    RepositorioReceitasDespesasARXML meses(store);
    meses.Recuperar(a, OrdemEntrada)->ObterPorIndice(1)->SetReceitaBrutaMensal(7);
    cadastro.Incluir(a, Pais(249, 1, 2, 3));
    // The saves alternate over one store, countries, months, countries again, so a save that
    // replaced the other set's list would show in one of the two checks below.
    cadastro.Salvar(a);
    meses.Salvar(a);
    cadastro.Incluir(a, Pais(105, 1, 2, 3));
    cadastro.Salvar(a);
    EXPECT_EQ(NoArquivo().size(), 2u);
    RepositorioReceitasDespesasARXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(relido.Recuperar(a, OrdemEntrada)->ObterPorIndice(1)->GetReceitaBrutaMensal(), 7);
}

TEST_F(ReceitasDespesasExteriorARXMLTest, ExcluirChegaAoArquivoNoSalvar)
{
    cadastro.Incluir(a, Pais(249, 1, 2, 3));
    cadastro.Incluir(a, Pais(105, 1, 2, 3));
    cadastro.Salvar(a);
    auto paises = cadastro.Recuperar(a);
    cadastro.Excluir(a, paises->Primeiro());
    // Excluir changes the list in memory, so the file still has both countries until the next
    // Salvar.
    EXPECT_EQ(NoArquivo().size(), 2u);
    cadastro.Salvar(a);
    ASSERT_EQ(NoArquivo().size(), 1u);
    EXPECT_EQ(NoArquivo()[0]->GetCodigoPais(), 105);
}

// Two of the texts name other lists: they are kept as the users have always seen them.
TEST_F(ReceitasDespesasExteriorARXMLTest, TextosDasOperacoes)
{
    ReceitaDespesaExteriorAR pais;
    // This test must not call Recuperar or a successful Incluir before these three checks, since
    // the failures depend on the list not being loaded.
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Atualizar(a, &pais); }),
              "Repositório XML - Atualizar Bens antes de Recuperar Bens");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Excluir(a, &pais); }),
              "Repositório XML - Excluir Receitas e Despesas Rurais Exterior antes de Recuperar Receitas e "
              "Despesas Rurais Exterior");
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Salvar(a); }),
        "Repositório XML - Salvar Receitas e Despesas Rurais Brasil antes de Recuperar Receitas e Despesas "
        "Rurais Exterior");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Incluir(a, nullptr); }),
              "Repositório XML - Erro ao incluir Receitas e Despesas Rurais Exterior no repositório");
    // The refused null leaves no empty entry behind in the list.
    EXPECT_EQ(cadastro.Recuperar(a)->Quantidade(), 0);
}

} // namespace
} // namespace zirk
