/*
 * Checks how the rural result of each set, Brasil (false) and Exterior (true), is loaded, edited,
 * computed and saved. The registry draws on the monthly and country registries for its
 * calculations and on its own repository for the typed values, and the repositories share one
 * store. Recuperar hands out a pointer to the object held in memory, so edits made through it are
 * what a later Salvar writes for that set. The tests confirm that the sets do not disturb one
 * another and that edits without a Salvar stay out of the file.
 */
#include "common/FalhaEsperada.h"
#include "common/model/DemonstrativosDeTeste.h"
#include "common/store/TesteComStore.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The result registry wired as the program wires it, over the store.
class ResultadoARXMLTest : public teste::TesteComStore
{
protected:
    ResultadoARXMLTest()
        : TesteComStore("<RendImpostoPago/>")
    {
    }

    // Reads the file again on each call, so it shows what has been written so far and not what the
    // repositories hold in memory.
    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    CadastroReceitasDespesasAR meses {std::make_shared<RepositorioReceitasDespesasARXML>(store)};
    CadastroReceitasDespesasExteriorAR paises {
        std::make_shared<RepositorioReceitasDespesasExteriorARXML>(store)};
    std::shared_ptr<RepositorioResultadoARXML> repositorio
        = std::make_shared<RepositorioResultadoARXML>(store);
    // Must be declared after meses, paises and repositorio, because its initializer uses them;
    // being last, it is also destroyed first.
    CadastroResultadoAR resultados {repositorio, teste::DemonstrativosDeTeste::Emprestado(meses),
                                    teste::DemonstrativosDeTeste::Emprestado(paises)};
};

TEST_F(ResultadoARXMLTest, IdaEVoltaDosDoisConjuntos)
{
    ResultadoAR *brasil = resultados.Recuperar(a, false);
    brasil->SetPrejuizoExercicioAnterior(10000);
    brasil->SetReceitaRecebidaAnoAtualVendaEntregaFutura(300.5);
    brasil->SetValorAdiantamentoAteAnoAnterior(0.01);
    ResultadoAR *exterior = resultados.Recuperar(a, true);
    exterior->SetOpcaoArbitramento(500);
    resultados.Salvar(a, false);
    resultados.Salvar(a, true);
    // The search is for the exact element, so attribute order matters, as do the comma in 0,01 and
    // the zeros written for values that were not set. Pais tells the two elements apart.
    EXPECT_NE(DEC().find("<ResultadoAR OpcaoArbitramento=\"0\" PrejuizoExercicioAnterior=\"10000\" "
                         "ValorAdiantamentoAteAnoAnterior=\"0,01\" "
                         "ReceitaRecebidaAnoAtualVendaEntregaFutura=\"300,5\" Pais=\"Brasil\"/>"),
              std::string::npos);
    EXPECT_NE(
        DEC().find("<ResultadoAR OpcaoArbitramento=\"500\" PrejuizoExercicioAnterior=\"0\" "
                   "ValorAdiantamentoAteAnoAnterior=\"0\" ReceitaRecebidaAnoAtualVendaEntregaFutura=\"0\" "
                   "Pais=\"Exterior\"/>"),
        std::string::npos);

    // A new store over the same folder has to read the file, so these values cannot come from the
    // objects edited above.
    RepositorioResultadoARXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    ResultadoAR *lido = relido.Recuperar(a, false);
    EXPECT_EQ(lido->GetPrejuizoExercicioAnterior(), 10000);
    EXPECT_EQ(lido->GetReceitaRecebidaAnoAtualVendaEntregaFutura(), 300.5);
    EXPECT_EQ(lido->GetValorAdiantamentoAteAnoAnterior(), 0.01);
    EXPECT_EQ(relido.Recuperar(a, true)->GetOpcaoArbitramento(), 500);
}

TEST_F(ResultadoARXMLTest, ResultadoQueFaltaLidoComZerosENoSeuConjunto)
{
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string("<ResultadoAR/>"));
    // Read on its own, an element without Pais keeps it empty; the repository below gives the
    // set's name, Exterior, to a result that is absent from its list.
    auto solto = FabricaResultadoAR::LerElemento(documento.first_child(), a);
    EXPECT_EQ(solto->GetOpcaoArbitramento(), 0);
    EXPECT_EQ(solto->GetPais(), "");

    // Replaces the fixture's declaration before anything in this test has loaded it, leaving a
    // foreign list with no result inside.
    ambiente.EscreverDeclaracao("A", "Ana", "<ATIVIDADERURAL_EXTERIOR><IdsAR/></ATIVIDADERURAL_EXTERIOR>");
    ResultadoAR *exterior = repositorio->Recuperar(a, true);
    EXPECT_EQ(exterior->GetPrejuizoExercicioAnterior(), 0);
    EXPECT_EQ(exterior->GetPais(), "Exterior");
}

// The declaration computes one set while the sheet of the other holds unsaved values: both stay.
TEST_F(ResultadoARXMLTest, EdicoesSobrevivemAoCalculoDoOutroConjunto)
{
    // None of these edits is saved before the calculations, which therefore have to work on the
    // objects in memory.
    meses.BuscarPorChave(a, 12)->SetReceitaBrutaMensal(100000);
    meses.BuscarPorChave(a, 1)->SetDespesaCusteioInvestimento(60000);
    ResultadoAR *brasil = resultados.Recuperar(a, false);
    brasil->SetPrejuizoExercicioAnterior(10000);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(249);
    pais->SetResultadoDolar(1234.56);
    paises.Incluir(a, std::move(pais));
    resultados.Recuperar(a, true)->SetOpcaoArbitramento(500);

    EXPECT_EQ(resultados.CalcularResultadoTributavel(a, true), 500);
    // Compares addresses: computing the foreign set must not reload the Brasil result, or the
    // pointer held here would go stale and the 10000 typed through it would be lost.
    EXPECT_EQ(resultados.Recuperar(a, false), brasil);
    // Revenue 100000 less expense 60000 less the earlier loss of 10000 would leave 30000; the
    // expected 20000 is 20% of the revenue, the lower of the two.
    EXPECT_EQ(resultados.CalcularResultadoTributavel(a, false), 20000);
    // Starts from the 1234.56 dollars of the country entered above, so the foreign calculation
    // sees the unsaved country list.
    EXPECT_EQ(resultados.CalcularResultadoI(a, true), 2638.50);
    EXPECT_EQ(resultados.Recuperar(a, true)->GetOpcaoArbitramento(), 500);

    resultados.Salvar(a, false);
    RepositorioResultadoARXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(relido.Recuperar(a, false)->GetPrejuizoExercicioAnterior(), 10000);
    EXPECT_EQ(relido.Recuperar(a, true)->GetOpcaoArbitramento(), 0) << "each set is saved apart";
}

TEST_F(ResultadoARXMLTest, TextosENadaSalvoNaDestruicao)
{
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { resultados.Salvar(a, false); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Brasil antes de Recuperar Apuração de "
              "Resultado Rural Brasil");
    // Loads Brasil alone; the foreign save is still refused, which shows that loading is tracked
    // per set.
    resultados.Recuperar(a, false)->SetPrejuizoExercicioAnterior(1);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { resultados.Salvar(a, true); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Exterior antes de Recuperar Apuração de "
              "Resultado Rural Exterior");
    // The attribute value has no quotes, and the c where parsing stops is the 18th character of
    // the single line, as the message says.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"), "<Declaracao><A b=c/></Declaracao>");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { resultados.Recuperar(b, true); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 18");

    {
        RepositorioResultadoARXML outro(store);
        // Going back to A also gives the store A's document again after the failed opening of B,
        // so the write below goes to A's file.
        outro.Recuperar(a, false)->SetPrejuizoExercicioAnterior(2);
    }
    // Writes the store's document directly, with no Salvar from either repository. The element is
    // still bare in the file, so neither the 1 nor the 2 typed above got there, not even when
    // outro was destroyed.
    store->SalvarArquivoDeclaracao();
    EXPECT_NE(DEC().find("<ResultadoAR/>"), std::string::npos);
}

} // namespace
} // namespace zirk
