/*
 * Tests the assembled program through its façade: registries are filled and saved, then read back
 * through a second façade that Montar builds over the same data folder. Comparing the two tells
 * what reached the files from what only lives in the first program's memory. Other tests stay
 * within one façade and check that its registries see each other's unsaved changes, that the
 * attorney's registry refuses its operations, and that a list of operations across the families
 * runs without throwing.
 */
#include "TesteComFachada.h"

#include "facade/Controladores.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/variableincome/FamiliaRendaVariavel.h"

namespace zirk::teste {

namespace {

constexpr const char *CpfDependente = "11144477735";

// Makes an asset whose description is derived from its code, so code "11" gives "Bem 11"; the
// caller owns it until it is moved into a list.
std::unique_ptr<Bem> NovoBem(const std::string &codigo, double valorAtual)
{
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo(codigo);
    bem->SetDiscriminacao("Bem " + codigo);
    bem->SetValorAnoAtual(valorAtual);
    return bem;
}

} // namespace

using FabricaZirkTest = TesteComFachada;

// Every part of the declaration written through one program is read back by another one built over
// the same data folder.
TEST_F(FabricaZirkTest, OQueUmProgramaSalvaOutroLeDaMesmaPasta)
{
    // A single record is not included but changed in place: Recuperar hands out the object the
    // registry holds, and Salvar under the same key writes it.
    fachada->Registro<CadastroContribuintes>(a).Recuperar()->SetTituloEleitoral("123456789012");
    fachada->Registro<CadastroContribuintes>(a).Salvar();
    // Included with the higher code first, so that entry order and code order differ when the list
    // is read back.
    fachada->Lista<CadastroBens>(a).Incluir(NovoBem("12", 300));
    fachada->Lista<CadastroBens>(a).Incluir(NovoBem("11", 200));
    fachada->Lista<CadastroBens>(a).Salvar();
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo("16");
    divida->SetDiscriminacao("Empréstimo");
    divida->SetValorAnoAtual(50);
    fachada->Lista<CadastroDividas>(a).Incluir(std::move(divida));
    fachada->Lista<CadastroDividas>(a).Salvar();
    auto dependente = std::make_unique<Dependente>("");
    dependente->SetNome("Beto");
    dependente->SetCPF(CpfDependente);
    fachada->Lista<CadastroDependentes>(a).Incluir(std::move(dependente));
    fachada->Lista<CadastroDependentes>(a).Salvar();
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetRendimentos(1000);
    fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    fachada->Lista<CadastroRendPJ>(a, false).Salvar();
    // The monthly lists already have a record for each month used here: BuscarPorMes finds it and
    // the value is set in place, with no Incluir.
    fachada->Lista<CadastroRendaVariavel>(a).Recuperar()->BuscarPorMes(3)->GetGCComuns().SetMercVistaAcoes(
        400);
    fachada->Lista<CadastroRendaVariavel>(a).Salvar();
    fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar()->BuscarPorMes(1)->SetReceitaBrutaMensal(70);
    fachada->Lista<CadastroReceitasDespesasAR>(a).Salvar();
    fachada->Registro<CadastroInventariantes>(a).Recuperar()->SetNomeInventariante("Caio");
    fachada->Registro<CadastroInventariantes>(a).Salvar();
    fachada->Registro<CadastroRendImpostoPago>(a).Recuperar()->SetLucrosDividendos(33);
    fachada->Registro<CadastroRendImpostoPago>(a).Salvar();
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(a).Recuperar()->SetIsentoBolsa(44);
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(a).Salvar();
    fachada->Registro<CadastroRendTribExclusiva>(a).Recuperar()->SetOutros(55);
    fachada->Registro<CadastroRendTribExclusiva>(a).Salvar();

    // From here on everything is read through the second program, which shares no objects with the
    // first; a value that was set but not saved would be missing.
    auto relida = Montar();
    EXPECT_EQ(relida->Registro<CadastroContribuintes>(a).Recuperar()->GetTituloEleitoral(), "123456789012");
    EXPECT_EQ(relida->Lista<CadastroBens>(a).Recuperar(OrdemEntrada)->Quantidade(), 2);
    // Asked for in order 2, the asset of code 11 comes first, although it was included second.
    EXPECT_EQ(relida->Lista<CadastroBens>(a).Recuperar(2)->GetItem(0)->GetCodigo(), "11");
    // 300 + 200 = 500, the current-year values of both assets.
    EXPECT_EQ(relida->Cadastro<CadastroBens>().CalcularTotalAnoAtual(a), 500);
    EXPECT_EQ(relida->Cadastro<CadastroDividas>().CalcularTotalAnoAtual(a), 50);
    ASSERT_EQ(relida->Lista<CadastroDependentes>(a).Recuperar(OrdemEntrada)->Quantidade(), 1);
    EXPECT_EQ(relida->Lista<CadastroDependentes>(a).Recuperar(OrdemEntrada)->GetItem(0)->GetNome(), "Beto");
    EXPECT_EQ(relida->Cadastro<CadastroRendPJ>().CalcularTotalRendimentos(a, false), 1000);
    // The result is asked for month 3, the one filled above; its only gain is the 400 on shares.
    EXPECT_EQ(relida->Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                  a, 3, CadastroRendaVariavel::Mercado::Comuns),
              400);
    EXPECT_EQ(relida->Cadastro<CadastroReceitasDespesasAR>().CalcularTotalReceitas(a), 70);
    EXPECT_EQ(relida->Registro<CadastroInventariantes>(a).Recuperar()->GetNomeInventariante(), "Caio");
    EXPECT_EQ(relida->Registro<CadastroRendImpostoPago>(a).Recuperar()->GetLucrosDividendos(), 33);
    EXPECT_EQ(relida->Registro<CadastroRendIsentosNaoTributaveis>(a).Recuperar()->GetIsentoBolsa(), 44);
    EXPECT_EQ(relida->Registro<CadastroRendTribExclusiva>(a).Recuperar()->GetOutros(), 55);
}

// The composition root hands the store the folder it was given, whatever the settings name.
TEST_F(FabricaZirkTest, OStoreUsaAPastaDadaENaoADasConfiguracoes)
{
    // Saved before the second environment exists, while the settings still name this test's
    // folder.
    fachada->Lista<CadastroBens>(a).Incluir(NovoBem("11", 10));
    fachada->Lista<CadastroBens>(a).Salvar();
    AmbienteDeclaracoes outro; // the settings now name another, empty data folder
    // The same key "A" exists in the other folder too, but this test puts no asset there. A store
    // that followed the settings would thus open a declaration and count differently, instead of
    // just failing to find one.
    outro.EscreverDeclaracao("A", "Outra");

    // The one asset can only come from the folder handed to the store.
    EXPECT_EQ(Montar()->Lista<CadastroBens>(a).Recuperar(OrdemEntrada)->Quantidade(), 1);
    EXPECT_TRUE(ambiente.Existe("declaracoes.xml"));
}

// The spouse's registry is one object: what one operation changes, the spouse's total sees.
TEST_F(FabricaZirkTest, OTotalDoConjugeLeORegistroQueARecuperacaoEntrega)
{
    // The registry keeps ownership of the record; the pointer is only borrowed to change it.
    Conjuge *conjuge = fachada->Registro<CadastroConjuges>(a).Recuperar();
    conjuge->SetBaseCalculo(1000);
    conjuge->SetImpostoRetidoFonte(100);
    conjuge->SetRendIsentos(20);

    // 1000 - 100 + 20 = 920. Nothing has been saved yet, so the second retrieval must give the
    // same changed object and not a fresh reading of the file.
    EXPECT_EQ(fachada->Registro<CadastroConjuges>(a).Recuperar()->CalcularResultado(), 920);
    fachada->Registro<CadastroConjuges>(a).Salvar();
    // The same total from another program shows that all three amounts were written.
    EXPECT_EQ(Montar()->Registro<CadastroConjuges>(a).Recuperar()->CalcularResultado(), 920);
}

// The exempt-income and exclusive-taxation registries reach the registries of the parts they show
// amounts from.
TEST_F(FabricaZirkTest, OsCadastrosDeRendimentosAlcancamOsCadastrosQueMostram)
{
    // This test never calls Salvar: the amounts below are seen only if the registries that show
    // them use the same registry objects that received them. Each amount is different, so a value
    // taken from the wrong source shows up. The small-value gain (7) goes to exempt income, the
    // exclusive one (9) to exclusive taxation.
    TransportesGanhoCapital ganho;
    ganho.SetTotalPequenoValor(7);
    ganho.SetTotalExclusivo(9);
    fachada->Cadastro<CadastroGanhosCapital>().IncluirTransporte(a, ganho);
    // Split in the same way: 3 is exempt, 4 taxed exclusively.
    TransportesVariacaoCambial moeda;
    moeda.SetIsentoBens(3);
    moeda.SetExclusivoBens(4);
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(a, moeda);
    auto lucros = std::make_unique<RendLucrosDividendos>();
    // The type decides whose total the amount enters; the dependants' total is the one checked
    // below.
    lucros->SetTipo(RendLucrosDividendos::Dependente);
    lucros->SetValor(11);
    fachada->Lista<CadastroRendLucrosDividendos>(a, FamiliaRendLucrosDividendos::Lista)
        .Incluir(std::move(lucros));
    fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar()->BuscarPorMes(2)->SetReceitaBrutaMensal(100);
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetDecimoTerceiro(120);
    fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    fachada->Lista<CadastroRendaVariavel>(a).Recuperar()->BuscarPorMes(5)->GetGCComuns().SetMercVistaAcoes(
        400);

    CadastroRendIsentosNaoTributaveis &isentos = fachada->Cadastro<CadastroRendIsentosNaoTributaveis>();
    EXPECT_EQ(isentos.ObterTransportePequeno(a), 7);
    EXPECT_EQ(isentos.ObterTransporteMoeda(a), 3);
    EXPECT_EQ(isentos.CalcularLucrosDividendosDependentes(a), 11);
    // Without this, the equality that follows would also hold if both sides were zero, that is, if
    // the rural income had not been reached at all.
    EXPECT_GT(isentos.CalcularIsentoRural(a), 0);
    EXPECT_EQ(isentos.CalcularIsentoRural(a),
              fachada->Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavel(a, false));

    CadastroRendTribExclusiva &exclusivos = fachada->Cadastro<CadastroRendTribExclusiva>();
    EXPECT_EQ(exclusivos.ObterDecimoTerceiroTitular(a), 120);
    EXPECT_EQ(exclusivos.ObterGanhosCapital(a), 9);
    EXPECT_EQ(exclusivos.ObterMoedaEstrangeira(a), 4);
    // Compared with what the variable-income registry itself computes, not with a fixed number, so
    // the test checks the link between the two and not the tax rule.
    EXPECT_EQ(exclusivos.CalcularRendaVariavel(a),
              fachada->Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(a));
    // The expected 14 matches the 10 set here plus the 4 of foreign currency included above; the
    // 13th salary of 120, though shown by this registry, is not part of this total.
    exclusivos.Recuperar(a)->SetRendAplicacoesFinanceiras(10);
    EXPECT_EQ(fachada->Cadastro<CadastroRendTribExclusiva>().CalcularTotalRendTribExclusiva(a), 14);
}

// No store keeps the attorney: both operations say so instead of reaching nothing.
TEST_F(FabricaZirkTest, OProcuradorRecusaComMensagemClara)
{
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. FAIL ends
    // the test if nothing is thrown, and an exception of another type is not caught here, so the
    // test fails on it as well.
    try {
        fachada->Registro<CadastroProcuradores>(a).Recuperar();
        FAIL() << "esperava a recusa";
    } catch (const Exception &e) {
        // Compares the text, not the pointers.
        EXPECT_STREQ(e.what(), RepositorioProcuradorAusente::Mensagem);
    }
    EXPECT_THROW(fachada->Registro<CadastroProcuradores>(a).Salvar(), Exception);
}

// Every family of the declaration reaches a controller once the program is assembled.
TEST_F(FabricaZirkTest, CadaFamiliaAlcancaSeuControlador)
{
    // Each entry only has to return without throwing; the results are ignored. The lambdas capture
    // by reference and are run inside this test, while the façade and the key still exist. A new
    // family is covered by adding its call here.
    const std::vector<std::function<void()>> operacoes {
        [&] { fachada->Cadastro<CadastroTabelas>().ObterTipoBens(); },
        [&] { fachada->Lista<CadastroAlimentandos>(a).Recuperar(); },
        [&] { fachada->Lista<CadastroEleicoes>(a).Recuperar(OrdemEntrada); },
        [&] { fachada->Lista<CadastroPagamentos>(a).Recuperar(OrdemEntrada); },
        [&] { fachada->Lista<CadastroRendimentosPFExterior>(a, true).Recuperar(); },
        [&] { fachada->Lista<CadastroRendaVariavelPlanilha>(a).Recuperar(); },
        [&] { fachada->Cadastro<CadastroGanhosCapital>().PossuiBens(a); },
        [&] { fachada->Cadastro<CadastroVariacaoCambial>().PossuiVariacoesCambiais(a); },
        [&] { fachada->Lista<CadastroRendEspecificacoes>(a, "RendAplicFin").Recuperar(); },
        [&] { fachada->Lista<CadastroRendLucrosDividendos>(a, "RendLucrosDividendos").Recuperar(); },
        [&] { fachada->Lista<CadastroIdentificacaoAR>(a, true).Recuperar(OrdemEntrada); },
        [&] { fachada->Lista<CadastroBensAR>(a, false).Recuperar(OrdemEntrada); },
        [&] { fachada->Lista<CadastroDividasAR>(a, true).Recuperar(OrdemEntrada); },
        [&] { fachada->Lista<CadastroRebanhoAR>(a, false).Recuperar(); },
        [&] { fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Recuperar(); },
        [&] { fachada->Cadastro<CadastroResultadoAR>().Recuperar(a, true); },
    };
    // EXPECT lets the loop go on after a failure, so one run tells every operation that throws;
    // the number printed is its position in the list above, counted from 0.
    for (size_t i = 0; i < operacoes.size(); ++i)
        EXPECT_NO_THROW(operacoes[i]()) << "operação " << i;
}

} // namespace zirk::teste
