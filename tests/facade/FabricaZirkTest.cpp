#include "TesteComFachada.h"

#include "facade/Controladores.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Ordenacao.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/variableincome/FamiliaRendaVariavel.h"

namespace zirk::teste {

namespace {

constexpr const char *CpfDependente = "11144477735";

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
    fachada->RecuperarContribuinte(a)->SetTituloEleitoral("123456789012");
    fachada->SalvarContribuinte(a);
    fachada->IncluirBem(a, NovoBem("12", 300));
    fachada->IncluirBem(a, NovoBem("11", 200));
    fachada->SalvarBens(a);
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo("16");
    divida->SetDiscriminacao("Empréstimo");
    divida->SetValorAnoAtual(50);
    fachada->IncluirDivida(a, std::move(divida));
    fachada->SalvarDividas(a);
    auto dependente = std::make_unique<Dependente>("");
    dependente->SetNome("Beto");
    dependente->SetCPF(CpfDependente);
    fachada->IncluirDependente(a, std::move(dependente));
    fachada->SalvarDependentes(a);
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetRendimentos(1000);
    fachada->IncluirRendimentoPJ(a, std::move(rendimento), false);
    fachada->SalvarRendimentosPJ(a, false);
    fachada->RecuperarRendaVariavel(a)->BuscarPorMes(3)->GetGCComuns().SetMercVistaAcoes(400);
    fachada->SalvarRendaVariavel(a);
    fachada->RecuperarReceitasDespesasAR(a)->BuscarPorMes(1)->SetReceitaBrutaMensal(70);
    fachada->SalvarReceitasDespesasAR(a);
    fachada->RecuperarInventariante(a)->SetNomeInventariante("Caio");
    fachada->SalvarInventariante(a);
    fachada->RecuperarRendImpostoPago(a)->SetLucrosDividendos(33);
    fachada->SalvarRendImpostoPago(a);
    fachada->RecuperarRendIsentosNaoTributaveis(a)->SetIsentoBolsa(44);
    fachada->SalvarRendIsentosNaoTributaveis(a);
    fachada->RecuperarRendTribExclusiva(a)->SetOutros(55);
    fachada->SalvarRendTribExclusiva(a);

    auto relida = Montar();
    EXPECT_EQ(relida->RecuperarContribuinte(a)->GetTituloEleitoral(), "123456789012");
    EXPECT_EQ(relida->RecuperarBens(a, OrdemEntrada)->Quantidade(), 2);
    EXPECT_EQ(relida->RecuperarBens(a, 2)->GetItem(0)->GetCodigo(), "11");
    EXPECT_EQ(relida->CalcularTotalBensAnoAtual(a), 500);
    EXPECT_EQ(relida->CalcularTotalDividasAnoAtual(a), 50);
    ASSERT_EQ(relida->RecuperarDependentes(a, OrdemEntrada)->Quantidade(), 1);
    EXPECT_EQ(relida->RecuperarDependentes(a, OrdemEntrada)->GetItem(0)->GetNome(), "Beto");
    EXPECT_EQ(relida->CalcularTotalRendimentosPJ(a, false), 1000);
    EXPECT_EQ(relida->CalcularResultadoMesOpComuns(a, 3), 400);
    EXPECT_EQ(relida->CalcularTotalReceitaBrutaAR(a), 70);
    EXPECT_EQ(relida->RecuperarInventariante(a)->GetNomeInventariante(), "Caio");
    EXPECT_EQ(relida->RecuperarRendImpostoPago(a)->GetLucrosDividendos(), 33);
    EXPECT_EQ(relida->RecuperarRendIsentosNaoTributaveis(a)->GetIsentoBolsa(), 44);
    EXPECT_EQ(relida->RecuperarRendTribExclusiva(a)->GetOutros(), 55);
}

// The composition root hands the store the folder it was given, whatever the settings name.
TEST_F(FabricaZirkTest, OStoreUsaAPastaDadaENaoADasConfiguracoes)
{
    fachada->IncluirBem(a, NovoBem("11", 10));
    fachada->SalvarBens(a);
    AmbienteDeclaracoes outro; // the settings now name another, empty data folder
    outro.EscreverDeclaracao("A", "Outra");

    EXPECT_EQ(Montar()->RecuperarBens(a, OrdemEntrada)->Quantidade(), 1);
    EXPECT_TRUE(ambiente.Existe("declaracoes.xml"));
}

// The spouse's registry is one object: what one operation changes, the spouse's total sees.
TEST_F(FabricaZirkTest, OTotalDoConjugeLeORegistroQueARecuperacaoEntrega)
{
    Conjuge *conjuge = fachada->RecuperarConjuge(a);
    conjuge->SetBaseCalculo(1000);
    conjuge->SetImpostoRetidoFonte(100);
    conjuge->SetRendIsentos(20);

    EXPECT_EQ(fachada->CalcularTotalRendimentosConjuge(a), 920);
    fachada->SalvarConjuge(a);
    EXPECT_EQ(Montar()->CalcularTotalRendimentosConjuge(a), 920);
}

// The exempt-income and exclusive-taxation records handed out reach the registries of the parts
// they show amounts from.
TEST_F(FabricaZirkTest, OsRegistrosDeRendimentosAlcancamOsCadastrosQueMostram)
{
    TransportesGanhoCapital ganho;
    ganho.SetTotalPequenoValor(7);
    ganho.SetTotalExclusivo(9);
    fachada->IncluirTransporteGanhosCapital(a, ganho);
    TransportesVariacaoCambial moeda;
    moeda.SetIsentoBens(3);
    moeda.SetExclusivoBens(4);
    fachada->IncluirTransporteVariacaoCambial(a, moeda);
    auto lucros = std::make_unique<RendLucrosDividendos>();
    lucros->SetTipo(RendLucrosDividendos::Dependente);
    lucros->SetValor(11);
    fachada->IncluirRendLucrosDividendos(a, std::move(lucros), FamiliaRendLucrosDividendos::Lista);
    fachada->RecuperarReceitasDespesasAR(a)->BuscarPorMes(2)->SetReceitaBrutaMensal(100);
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetDecimoTerceiro(120);
    fachada->IncluirRendimentoPJ(a, std::move(rendimento), false);
    fachada->RecuperarRendaVariavel(a)->BuscarPorMes(5)->GetGCComuns().SetMercVistaAcoes(400);

    const RendIsentosNaoTributaveis &isentos = *fachada->RecuperarRendIsentosNaoTributaveis(a);
    EXPECT_EQ(isentos.ObterTransportePequeno(), 7);
    EXPECT_EQ(isentos.ObterTransporteMoeda(), 3);
    EXPECT_EQ(isentos.CalcularLucrosDividendosDependentes(), 11);
    EXPECT_GT(isentos.CalcularIsentoRural(), 0);
    EXPECT_EQ(isentos.CalcularIsentoRural(), fachada->CalcularResultadoNaoTributavelAR(a, false));

    RendTribExclusiva &exclusivos = *fachada->RecuperarRendTribExclusiva(a);
    EXPECT_EQ(exclusivos.ObterDecimoTerceiroTitular(), 120);
    EXPECT_EQ(exclusivos.ObterGanhosCapital(), 9);
    EXPECT_EQ(exclusivos.ObterMoedaEstrangeira(), 4);
    EXPECT_EQ(exclusivos.CalcularRendaVariavel(), fachada->CalcularGanhosLiquidosRendaVariavel(a));
    exclusivos.SetRendAplicacoesFinanceiras(10);
    EXPECT_EQ(fachada->CalcularTotalRendTribExclusiva(a), 14);
}

// No store keeps the attorney: both operations say so instead of reaching nothing.
TEST_F(FabricaZirkTest, OProcuradorRecusaComMensagemClara)
{
    try {
        fachada->RecuperarProcurador(a);
        FAIL() << "esperava a recusa";
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), RepositorioProcuradorAusente::Mensagem);
    }
    EXPECT_THROW(fachada->SalvarProcurador(a), Exception);
}

// A facade that was never assembled refuses every operation with its own error.
TEST(FachadaSemControladores, RecusaCadaOperacaoSemAlcancarONada)
{
    FachadaZirk vazia;
    IdDeclaracao a("A");
    EXPECT_THROW(vazia.RecuperarBens(a, OrdemEntrada), EControladorAusente);
    EXPECT_THROW(vazia.RecuperarContribuinte(a), EControladorAusente);
    EXPECT_THROW(vazia.CalcularTotalRendimentosConjuge(a), EControladorAusente);
    EXPECT_THROW(vazia.TemValoresReceitasDespesasAR(a), EControladorAusente);
    EXPECT_THROW(vazia.RecuperarProcurador(a), Exception);
}

// Every family of the declaration reaches a controller once the program is assembled.
TEST_F(FabricaZirkTest, CadaFamiliaAlcancaSeuControlador)
{
    const std::vector<std::function<void()>> operacoes {
        [&] { fachada->RecuperarTabelaTipoBens(); },
        [&] { fachada->RecuperarAlimentandos(a); },
        [&] { fachada->RecuperarEleicoes(a, OrdemEntrada); },
        [&] { fachada->RecuperarPagamentos(a, OrdemEntrada); },
        [&] { fachada->RecuperarRendimentosPFExterior(a, true); },
        [&] { fachada->RecuperarRendaVariavelPlanilha(a); },
        [&] { fachada->PossuiBensGanhosCapital(a); },
        [&] { fachada->PossuiVariacoesCambiais(a); },
        [&] { fachada->RecuperarRendEspecificacoes(a, "RendAplicFin"); },
        [&] { fachada->RecuperarRendLucrosDividendos(a, "RendLucrosDividendos"); },
        [&] { fachada->RecuperarIdentificacoesAR(a, true, OrdemEntrada); },
        [&] { fachada->RecuperarBensAR(a, false, OrdemEntrada); },
        [&] { fachada->RecuperarDividasAR(a, true, OrdemEntrada); },
        [&] { fachada->RecuperarRebanhosAR(a, false); },
        [&] { fachada->RecuperarReceitasDespesasExteriorAR(a); },
        [&] { fachada->RecuperarResultadoAR(a, true); },
    };
    for (size_t i = 0; i < operacoes.size(); ++i)
        EXPECT_NO_THROW(operacoes[i]()) << "operação " << i;
}

} // namespace zirk::teste
