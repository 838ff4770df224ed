#include "TesteComFachada.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/common/Pendencia.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendPJ.h"
#include "store/core/IRepositorioZirkXML.h"

namespace zirk::teste {

namespace {

IdDeclaracao NovaChave(const std::string &chave, bool completa)
{
    IdDeclaracao id(chave);
    id.SetCPF("11144477735");
    id.SetNome("Carla Souza");
    id.SetCompleta(completa);
    return id;
}

} // namespace

// A declaration made, filled and saved through one program is listed, read and computed by another.
class DeclaracoesTest : public TesteComFachada
{
protected:
    // Income of 60,000.00 with 5,000.00 withheld, 1,000.00 of hospital expenses, one asset.
    void Preencher(const IdDeclaracao &id)
    {
        ASSERT_NE(fachada->RecuperarDeclaracao(id), nullptr);
        auto rendimento = RendPJ::CreateSemCPF();
        rendimento->SetRendimentos(60000);
        rendimento->SetImpostoRetidoFonte(5000);
        fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
        fachada->SalvarRendimentosPJ(id, false);
        auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
        pagamento->SetCodigo("09");
        pagamento->SetValorPago(1000);
        fachada->IncluirPagamento(id, std::move(pagamento));
        fachada->SalvarPagamentos(id);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetValorAnoAtual(500);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
        fachada->SalvarDeclaracao(id);
    }
};

TEST_F(DeclaracoesTest, ModeloCompletoCalculadoPorOutroPrograma)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);

    auto relida = Montar();
    IdDeclaracaoPtr listada = relida->RecuperarIdDeclaracao("C");
    ASSERT_NE(listada, nullptr);
    EXPECT_EQ(listada->GetNome(), "Carla Souza");
    CalculosResumoCompleta resumo(*listada);
    relida->CalcularResumoCompleta(resumo);
    EXPECT_EQ(resumo.GetTotalRendimentosTributaveis(), 60000);
    EXPECT_EQ(resumo.GetBensAnoAtual(), 500);
    EXPECT_NEAR(resumo.GetBaseCalculo(), 59000, 0.001);
    EXPECT_NEAR(resumo.GetImpostoDevido(), 10231.27, 0.001); // 27.5 % of the base less 5,993.73
    EXPECT_NEAR(resumo.GetSaldoImpostoPagar(), 5231.27, 0.001);

    CalculosResumoSimples outroModelo(*listada);
    relida->CalcularResumoSimples(outroModelo);
    EXPECT_EQ(outroModelo.GetImpostoDevido(), 0) << "a record of the other model is left as it was";
}

TEST_F(DeclaracoesTest, ModeloSimplificadoCalculadoPorOutroPrograma)
{
    const IdDeclaracao s = NovaChave("S", false);
    Preencher(s);

    auto relida = Montar();
    IdDeclaracaoPtr listada = relida->RecuperarIdDeclaracao("S");
    ASSERT_NE(listada, nullptr);
    CalculosResumoSimples resumo(*listada);
    relida->CalcularResumoSimples(resumo);
    EXPECT_NEAR(resumo.GetDescontoSimplificado(), 11167.20, 0.001); // the cap, below 20 % of 60,000.00
    EXPECT_NEAR(resumo.GetImpostoDevido(), 7435.29, 0.001);
}

// The composition root hands the simplified model the demonstratives of the Law 11.033 tax: the
// tax withheld is checked against the company share that justifies it, and the check runs through.
TEST_F(DeclaracoesTest, ModeloSimplificadoVerificaOImpostoDaLei11033PelosDemonstrativos)
{
    const IdDeclaracao s = NovaChave("S", false);
    Preencher(s);
    fachada->RecuperarRendImpostoPago(s)->SetImpRendFonteTit(150);
    fachada->SalvarRendImpostoPago(s);
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetImpostoRendaFonte(150);
    fachada->IncluirParticipacao(s, std::move(participacao));
    fachada->SalvarParticipacoes(s);

    ListaPendencias pendencias;
    ASSERT_NO_THROW(Montar()->RecuperarDeclaracao(s)->VerificarPendencias(pendencias));
    for (const Pendencia &p : pendencias) {
        EXPECT_EQ(p.Mensagem.find("demonstrativos"), std::string::npos) << p.Mensagem;
        EXPECT_EQ(p.Mensagem.find("valor indevido"), std::string::npos) << p.Mensagem;
    }
}

// Copies and removals stay inside the program's own data folder, whatever the settings name.
TEST_F(DeclaracoesTest, CopiarEExcluirNaPastaDoPrograma)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    AmbienteDeclaracoes outro; // the settings now name another data folder
    const IdDeclaracao copia = NovaChave("D", true);

    fachada->CopiarRepositorios(c, copia);
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("D")));
    EXPECT_EQ(Montar()->CalcularTotalBensAnoAtual(copia), 500);
    fachada->ExcluirDeclaracao(copia);
    EXPECT_FALSE(ambiente.Existe("D"));
    EXPECT_TRUE(outro.Listar().empty());
}

// The open declaration has one key: what the caller changes in the key it holds (the receipt, the
// mark Gerada) is what a save writes to the index the list shows, and so is a change made through
// the declaration object and saved with its own key.
TEST_F(DeclaracoesTest, SalvarGravaAChaveDoChamador)
{
    IdDeclaracao c = NovaChave("C", true);
    c.SetRecibo("-");
    Preencher(c);
    c.SetRecibo("1234567890");
    c.SetGerada(true);
    fachada->SalvarDeclaracao(c);
    IdDeclaracaoPtr listada = Montar()->RecuperarIdDeclaracao("C");
    ASSERT_NE(listada, nullptr);
    EXPECT_EQ(listada->GetRecibo(), "1234567890");
    EXPECT_TRUE(listada->GetGerada());

    Declaracao *declaracao = fachada->RecuperarDeclaracao(c);
    declaracao->SetGerada(false);
    fachada->SalvarDeclaracao(declaracao->GetIdDeclaracao());
    EXPECT_FALSE(Montar()->RecuperarIdDeclaracao("C")->GetGerada());
    EXPECT_EQ(Montar()->RecuperarIdDeclaracao("C")->GetRecibo(), "1234567890");
}

// A copy is the source under another identifier: the target key names only its folder.
TEST_F(DeclaracoesTest, CopiaGuardaAChaveDaOrigem)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    IdDeclaracao destino("D");
    destino.SetNome("Outro Nome");
    destino.SetCompleta(false);
    fachada->CopiarRepositorios(c, destino);
    IdDeclaracaoPtr copia = Montar()->RecuperarIdDeclaracao("D");
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetNome(), "Carla Souza");
    EXPECT_EQ(copia->GetCPF(), "11144477735");
    EXPECT_TRUE(copia->GetCompleta());
}

// Both rural results stay loaded together: the facade tells which set its caller last fetched or
// saved, of that declaration, so that an operation reading both can end on the one being shown.
TEST_F(DeclaracoesTest, ConjuntoDoResultadoRuralUltimoUsado)
{
    EXPECT_EQ(fachada->ObterConjuntoResultadoARCarregado(a), tipocache::ResultadoAR) << "none yet";
    fachada->RecuperarResultadoAR(a, true);
    EXPECT_EQ(fachada->ObterConjuntoResultadoARCarregado(a), tipocache::ResultadoARExterior);
    fachada->CalcularPrejuizoCompensarAR(a, false);
    EXPECT_EQ(fachada->ObterConjuntoResultadoARCarregado(a), tipocache::ResultadoARExterior)
        << "a computation fetches nothing for the caller";
    EXPECT_EQ(fachada->ObterConjuntoResultadoARCarregado(IdDeclaracao("C")), tipocache::ResultadoAR)
        << "another declaration";
    fachada->SalvarResultadoAR(a, false);
    EXPECT_EQ(fachada->ObterConjuntoResultadoARCarregado(a), tipocache::ResultadoAR);
}

// The counts and the running number come from the declarations' registry.
TEST_F(DeclaracoesTest, ContagensENumeroDeOrdemDaDeclaracaoCompleta)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    auto pagamento = std::make_unique<Pagamento>(c.GetCPF());
    pagamento->SetCodigo("03");
    pagamento->SetChaveDependente(1);
    fachada->IncluirPagamento(c, std::move(pagamento));

    EXPECT_EQ(fachada->ContarDependentesComInstrucao(c), 1);
    EXPECT_EQ(fachada->ContarAlimentandosComInstrucao(c), 0);
    const int numero = fachada->RecuperarProximoNumeroOrdem(c);
    EXPECT_EQ(fachada->RecuperarProximoNumeroOrdem(c), numero + 1);
}

// The pending-issue check runs over the whole declaration and reports what is missing.
TEST_F(DeclaracoesTest, VerificacaoDePendenciasDaDeclaracaoAberta)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);

    ListaPendencias pendencias;
    EXPECT_NO_THROW(Montar()->RecuperarDeclaracao(c)->VerificarPendencias(pendencias));
    EXPECT_FALSE(pendencias.empty()) << "the taxpayer's identification is still empty";
}

// A declaration deleted and made again under the same key starts empty, whichever of the lists that
// share a cache slot is read first.
TEST_F(DeclaracoesTest, DeclaracaoRefeitaComAMesmaChaveNaoHerdaListasAntigas)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    fachada->RecuperarRendimentosPJ(c, true);
    fachada->RecuperarRendimentosPJ(c, false);
    fachada->ExcluirDeclaracao(c);
    fachada->LimparReferenciasRepositorio(c);

    ASSERT_NE(fachada->RecuperarDeclaracao(c), nullptr);
    EXPECT_EQ(fachada->RecuperarRendimentosPJ(c, true)->Quantidade(), 0);
    EXPECT_EQ(fachada->RecuperarRendimentosPJ(c, false)->Quantidade(), 0);
}

} // namespace zirk::teste
