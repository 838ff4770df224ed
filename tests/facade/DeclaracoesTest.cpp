#include "TesteComFachada.h"
#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/OutroPrograma.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/common/Excecoes.h"
#include "model/common/Pendencia.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendPJ.h"
#include "model/rural/CadastroResultadoAR.h"
#include "operations/FalhasDeDisco.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/core/TravaDeclaracao.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <filesystem>
#include <optional>
#include <string>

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
        ASSERT_NE(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id), nullptr);
        auto rendimento = RendPJ::CreateSemCPF();
        rendimento->SetRendimentos(60000);
        rendimento->SetImpostoRetidoFonte(5000);
        fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
        fachada->Lista<CadastroRendPJ>(id, false).Salvar();
        auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
        pagamento->SetCodigo("09");
        pagamento->SetValorPago(1000);
        fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
        fachada->Lista<CadastroPagamentos>(id).Salvar();
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetValorAnoAtual(500);
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));
        fachada->Lista<CadastroBens>(id).Salvar();
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    }
};

TEST_F(DeclaracoesTest, ModeloCompletoCalculadoPorOutroPrograma)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);

    auto relida = Montar();
    IdDeclaracaoPtr listada = relida->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("C");
    ASSERT_NE(listada, nullptr);
    EXPECT_EQ(listada->GetNome(), "Carla Souza");
    CalculosResumoCompleta resumo(*listada);
    relida->Cadastro<ControladorResumos>().CalcularResumoCompleta(resumo);
    EXPECT_EQ(resumo.GetTotalRendimentosTributaveis(), 60000);
    EXPECT_EQ(resumo.GetBensAnoAtual(), 500);
    EXPECT_NEAR(resumo.GetBaseCalculo(), 59000, 0.001);
    EXPECT_NEAR(resumo.GetImpostoDevido(), 10231.27, 0.001); // 27.5 % of the base less 5,993.73
    EXPECT_NEAR(resumo.GetSaldoImpostoPagar(), 5231.27, 0.001);

    CalculosResumoSimples outroModelo(*listada);
    relida->Cadastro<ControladorResumos>().CalcularResumoSimples(outroModelo);
    EXPECT_EQ(outroModelo.GetImpostoDevido(), 0) << "a record of the other model is left as it was";
}

TEST_F(DeclaracoesTest, ModeloSimplificadoCalculadoPorOutroPrograma)
{
    const IdDeclaracao s = NovaChave("S", false);
    Preencher(s);

    auto relida = Montar();
    IdDeclaracaoPtr listada = relida->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("S");
    ASSERT_NE(listada, nullptr);
    CalculosResumoSimples resumo(*listada);
    relida->Cadastro<ControladorResumos>().CalcularResumoSimples(resumo);
    EXPECT_NEAR(resumo.GetDescontoSimplificado(), 11167.20, 0.001); // the cap, below 20 % of 60,000.00
    EXPECT_NEAR(resumo.GetImpostoDevido(), 7435.29, 0.001);
}

// The composition root hands the simplified model the demonstratives of the Law 11.033 tax: the
// tax withheld is checked against the company share that justifies it, and the check runs through.
TEST_F(DeclaracoesTest, ModeloSimplificadoVerificaOImpostoDaLei11033PelosDemonstrativos)
{
    const IdDeclaracao s = NovaChave("S", false);
    Preencher(s);
    fachada->Registro<CadastroRendImpostoPago>(s).Recuperar()->SetImpRendFonteTit(150);
    fachada->Registro<CadastroRendImpostoPago>(s).Salvar();
    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    participacao->SetImpostoRendaFonte(150);
    fachada->Cadastro<CadastroGanhosCapital>().IncluirParticipacao(s, std::move(participacao));
    fachada->Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(s);

    ListaPendencias pendencias;
    ASSERT_NO_THROW(
        Montar()->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(s)->VerificarPendencias(pendencias));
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

    fachada->Cadastro<CadastroDeclaracoes>().CopiarRepositorios(c, copia);
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("D")));
    EXPECT_EQ(Montar()->Cadastro<CadastroBens>().CalcularTotalAnoAtual(copia), 500);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(copia);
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
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(c);
    IdDeclaracaoPtr listada = Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("C");
    ASSERT_NE(listada, nullptr);
    EXPECT_EQ(listada->GetRecibo(), "1234567890");
    EXPECT_TRUE(listada->GetGerada());

    Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(c);
    declaracao->SetGerada(false);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(declaracao->GetIdDeclaracao());
    EXPECT_FALSE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("C")->GetGerada());
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("C")->GetRecibo(),
              "1234567890");
}

// The taxpayer's sheet stores its record, then the declaration's values and key, as one save
// (CadastroDeclaracoes::IniciarGravacao). The declaration's lock is lost between the two (deleted, and
// another program opens the declaration): the save, proven once before its first write, writes both, and
// the index lists the new name; it tells nothing it did not do.
TEST_F(DeclaracoesTest, GravacaoDaFichaProvaATravaUmaVez)
{
    IdDeclaracao &chave = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->GetIdDeclaracao();
    fachada->Registro<CadastroContribuintes>(chave).Recuperar()->SetTituloEleitoral("123456789012");
    chave.SetNome("Ana Maria");
    std::optional<OutroPrograma> outro;
    {
        const GravacaoDeclaracao gravacao = fachada->Cadastro<CadastroDeclaracoes>().IniciarGravacao();
        fachada->Registro<CadastroContribuintes>(chave).Salvar();
        std::filesystem::remove(ambiente.DirDados() + "A/" + TravaDeclaracao::NomeArquivo);
        Partida partida;
        outro.emplace(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(),
                      [](RepositorioZirkXML &store) {
                          store.AbrirDeclaracao(IdDeclaracao("A"));
                          return std::string("aberta");
                      });
        partida.Dar();
        ASSERT_EQ(outro->Resposta(), "aberta");
        EXPECT_EQ(RecusaQueMantem([&] { fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(chave); }),
                  Aceito);
    }
    const std::string dec = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"));
    EXPECT_NE(dec.find("123456789012"), std::string::npos);
    EXPECT_NE(dec.find("Ana Maria"), std::string::npos);
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("A")->GetNome(), "Ana Maria");
    outro->Terminar();
}

// The declaration's values and its key saved with a new name, stopped dead before any step of the save
// (the proof, the mark that the index may lag, the declaration file and the name made beside it, the
// index, the mark's removal): the next start finds the declaration wholly as it was or wholly as saved,
// and lists it as its file names it; opened from that list and saved again, it keeps its newest values.
TEST_F(DeclaracoesTest, GravacaoParadaEmCadaPassoDeixaADeclaracaoInteira)
{
    const auto salvar = [&] {
        Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a);
        declaracao->SetMudancaEndereco(1);
        declaracao->GetIdDeclaracao().SetNome("Ana Maria");
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(declaracao->GetIdDeclaracao());
    };
    const auto salvarDeNovo = [&] {
        const std::shared_ptr<FachadaZirk> seguinte = Montar();
        CadastroDeclaracoes &declaracoes = seguinte->Cadastro<CadastroDeclaracoes>();
        const IdDeclaracaoPtr listada = declaracoes.RecuperarIdDeclaracao("A");
        ASSERT_NE(listada, nullptr);
        const bool salva = listada->GetNome() == "Ana Maria";
        Declaracao *declaracao = declaracoes.RecuperarDeclaracao(*listada);
        EXPECT_EQ(declaracao->GetMudancaEndereco() == 1, salva) << listada->GetNome();
        declaracoes.SalvarDeclaracao(declaracao->GetIdDeclaracao());
        EXPECT_NE(
            ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("Nome=\"" + listada->GetNome() + "\""),
            std::string::npos);
        EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("A")->GetNome(),
                  listada->GetNome());
    };
    EXPECT_GT(FalhasDeDisco(ambiente).PararEmCadaPasso(FalhasDeDisco::Lancando(salvar), salvarDeNovo), 4);
}

// A copy is the source under another identifier: the target key names only its folder.
TEST_F(DeclaracoesTest, CopiaGuardaAChaveDaOrigem)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    IdDeclaracao destino("D");
    destino.SetNome("Outro Nome");
    destino.SetCompleta(false);
    fachada->Cadastro<CadastroDeclaracoes>().CopiarRepositorios(c, destino);
    IdDeclaracaoPtr copia = Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("D");
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetNome(), "Carla Souza");
    EXPECT_EQ(copia->GetCPF(), "11144477735");
    EXPECT_TRUE(copia->GetCompleta());
}

// The counts and the running number come from the declarations' registry.
TEST_F(DeclaracoesTest, ContagensENumeroDeOrdemDaDeclaracaoCompleta)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    auto pagamento = std::make_unique<Pagamento>(c.GetCPF());
    pagamento->SetCodigo("03");
    pagamento->SetChaveDependente(1);
    fachada->Lista<CadastroPagamentos>(c).Incluir(std::move(pagamento));

    EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>().ContarDependentesComInstrucao(c), 1);
    EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>().ContarAlimentandosComInstrucao(c), 0);
    const int numero = fachada->Cadastro<CadastroDeclaracoes>().RecuperarProximoNumeroOrdem(c);
    EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarProximoNumeroOrdem(c), numero + 1);
}

// Each key's declaration is of its model's class, and only of it: what only the complete model
// computes is nothing, or refused, for a simplified one.
TEST_F(DeclaracoesTest, CadaChaveDaClasseDoSeuModelo)
{
    CadastroDeclaracoes &declaracoes = fachada->Cadastro<CadastroDeclaracoes>();
    const IdDeclaracao c = NovaChave("C", true);
    const IdDeclaracao s = NovaChave("S", false);
    Preencher(c);
    Preencher(s);
    EXPECT_EQ(declaracoes.RecuperarCompleta(c), declaracoes.RecuperarDeclaracao(c));
    EXPECT_EQ(declaracoes.RecuperarSimplificada(c), nullptr);
    EXPECT_EQ(declaracoes.RecuperarSimplificada(s), declaracoes.RecuperarDeclaracao(s));
    EXPECT_EQ(declaracoes.RecuperarCompleta(s), nullptr);
    EXPECT_EQ(declaracoes.ContarDependentesComInstrucao(s), 0);
    EXPECT_THROW(declaracoes.RecuperarProximoNumeroOrdem(s), Exception);
}

// The pending-issue check runs over the whole declaration and reports what is missing.
TEST_F(DeclaracoesTest, VerificacaoDePendenciasDaDeclaracaoAberta)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);

    ListaPendencias pendencias;
    EXPECT_NO_THROW(
        Montar()->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(c)->VerificarPendencias(pendencias));
    EXPECT_FALSE(pendencias.empty()) << "the taxpayer's identification is still empty";
}

// A declaration deleted and made again under the same key starts empty, whichever of the lists that
// share a cache slot is read first.
TEST_F(DeclaracoesTest, DeclaracaoRefeitaComAMesmaChaveNaoHerdaListasAntigas)
{
    const IdDeclaracao c = NovaChave("C", true);
    Preencher(c);
    fachada->Lista<CadastroRendPJ>(c, true).Recuperar();
    fachada->Lista<CadastroRendPJ>(c, false).Recuperar();
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(c);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();

    ASSERT_NE(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(c), nullptr);
    EXPECT_EQ(fachada->Lista<CadastroRendPJ>(c, true).Recuperar()->Quantidade(), 0);
    EXPECT_EQ(fachada->Lista<CadastroRendPJ>(c, false).Recuperar()->Quantidade(), 0);
}

} // namespace zirk::teste
