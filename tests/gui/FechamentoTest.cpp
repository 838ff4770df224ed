#include "AmbienteJanela.h"
#include "gui/mainwindow/FechamentoDeclaracao.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendPJ.h"
#include "store/core/ERepositorioXMLError.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The close command of the main window over stored declarations.
class FechamentoTest : public JanelaAberta
{
protected:
    // An income of a million without tax withheld: a tax to pay far above 200,000.00.
    void IncluirRendimentoAlto()
    {
        auto rendimento = RendPJ::CreateSemCPF();
        rendimento->SetRendimentos(1000000);
        fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
    }

    void IncluirPagamento()
    {
        auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
        pagamento->SetCodigo("09");
        pagamento->SetValorPago(1000);
        fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
    }
};

TEST_F(FechamentoTest, SemPerguntasFechaEVoltaAoFundo)
{
    for (bool completa : {true, false}) {
        AbrirGravada(completa);
        janela->Fechamento().Fechar();
        EXPECT_FALSE(janela->Sessao().Aberta()) << completa;
        EXPECT_TRUE(janela->Regioes().EmFundoImagem());
        EXPECT_TRUE(mensagens->pedidos.empty());
        const std::vector<std::string> log = LinhasDoLog();
        EXPECT_EQ(log.end()[-2], "Fechando declaração 111.444.777-35");
        EXPECT_EQ(log.back(), "Desativando Identificação do Contribuinte") << "the sheet saves after";
    }
}

// No keeps the declaration open on the tax sheet of its model; Yes closes it.
TEST_F(FechamentoTest, SaldoAltoPerguntadoENaoMostraAFichaDoImposto)
{
    const std::pair<bool, const char *> modelos[]
        = {{true, "Cálculo do Imposto"}, {false, "Resumo da Declaração"}};
    for (auto [completa, fichaDoImposto] : modelos) {
        AbrirGravada(completa);
        IncluirRendimentoAlto();
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Nao};
        janela->Fechamento().Fechar();
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << completa;
        EXPECT_NE(mensagens->pedidos[0].texto.find("o imposto a pagar é R$"), std::string::npos);
        EXPECT_TRUE(janela->Sessao().Aberta());
        EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), fichaDoImposto);
        EXPECT_TRUE(janela->AcompanhamentoDePendencias().ObservandoFoco());

        mensagens->respostas = {ResultadoModal::Sim};
        janela->Fechamento().Fechar();
        EXPECT_FALSE(janela->Sessao().Aberta()) << completa;
    }
}

// Deductions above the incomes of an empty declaration: its pending-issue check finds errors, so the
// declaration closes without the warning (the warning itself: FechamentoDeclaracaoTest).
TEST_F(FechamentoTest, DeducoesAcimaDosRendimentosComErrosFecha)
{
    AbrirGravada(true);
    IncluirPagamento();
    janela->Fechamento().Fechar();
    EXPECT_FALSE(janela->Sessao().Aberta());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Commands on stored declarations close the open one first when the user agrees.
TEST_F(FechamentoTest, FecharPrimeiro)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    std::optional<TeclasAdiante> teclasAdiante;
    EXPECT_TRUE(janela->Fechamento().FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_TRUE(mensagens->pedidos.empty()) << "nothing open, nothing asked";

    AbrirGravada(true);
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim};
    EXPECT_FALSE(janela->Fechamento().FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_TRUE(janela->Sessao().Aberta());
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?");
    EXPECT_EQ(mensagens->pedidos[0].botoes, BotaoSim | BotaoNao);
    EXPECT_TRUE(janela->Fechamento().FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_FALSE(janela->Sessao().Aberta());
}

// A save the store refused for the declaration's files alone, met while the declaration is open.
const ERepositorioXMLError Recusa("Gravação recusada.", ERepositorio::Efeito::Mantem);
const std::string PerguntaAposRecusa = "Gravação recusada.\rDeseja fechar a declaração assim mesmo?";

// Once the store has refused a save, every way of closing asks first, whatever the sheet holds then: the
// question's Enter (its second button) answers "Não", which keeps the declaration open; "Sim" offers the
// copy of the screen, and without it closes.
TEST_F(FechamentoTest, GravacaoRecusadaPerguntaEmTodoFechamento)
{
    const std::pair<const char *, std::function<bool()>> fechamentos[] = {
        {"Fechar",
         [&] {
             janela->Fechamento().Fechar();
             return !janela->Sessao().Aberta();
         }},
        {"janela",
         [&] {
             return janela->close();
         }},
        {"FecharPrimeiro",
         [&] {
             std::optional<TeclasAdiante> teclasAdiante;
             return janela->Fechamento().FecharPrimeiro("abrir uma declaração", teclasAdiante);
         }},
        {"Converter",
         [&] {
             janela->miConverterClick();
             return !janela->Sessao().Aberta();
         }},
    };
    for (const auto &[nome, fechar] : fechamentos) {
        const bool perguntaAntes = std::string(nome) == "FecharPrimeiro";
        AbrirGravada(true);
        janela->ApplicationEventsException(Recusa);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim, ResultadoModal::Nao};
        if (!perguntaAntes)
            mensagens->respostas.pop_front();
        EXPECT_FALSE(fechar()) << nome;
        EXPECT_TRUE(janela->Sessao().Aberta()) << nome;
        ASSERT_FALSE(mensagens->pedidos.empty()) << nome;
        const PedidoMensagem &pergunta = mensagens->pedidos.back();
        EXPECT_EQ(pergunta.texto, PerguntaAposRecusa) << nome;
        EXPECT_EQ(pergunta.botoes, BotaoSim | BotaoNao) << nome;
        EXPECT_TRUE(pergunta.tabulacao) << nome << ": Enter answers Sim";

        if (std::string(nome) == "Converter")
            continue;
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim, ResultadoModal::Sim, ResultadoModal::Nao};
        if (!perguntaAntes)
            mensagens->respostas.pop_front();
        EXPECT_TRUE(fechar()) << nome;
        EXPECT_FALSE(janela->Sessao().Aberta()) << nome;
        ASSERT_GE(mensagens->pedidos.size(), 2u) << nome;
        EXPECT_EQ(mensagens->pedidos.end()[-2].texto, PerguntaAposRecusa) << nome;
        EXPECT_EQ(mensagens->pedidos.back().texto, FechamentoDeclaracao::PerguntaGuardarCopia) << nome;
    }
}

// Kept, the copy is a backup copy of the declaration as it is in memory (what the store refused to save
// included, not the files on the disk), in a folder of its own under COPIAS, named in the box; each copy
// kept has a folder of its own.
TEST_F(FechamentoTest, CopiaDaMemoriaGuardadaAoFecharSemGravar)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> copias;
    for (int vez = 0; vez < 2; ++vez) {
        AbrirGravada(true);
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarCompleta(id)->SetImpostoComplementar(4321.09);
        janela->ApplicationEventsException(Recusa);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim, ResultadoModal::Sim};
        janela->Fechamento().Fechar();
        EXPECT_FALSE(janela->Sessao().Aberta());
        ASSERT_EQ(mensagens->pedidos.size(), 3u);
        const std::string aviso = mensagens->pedidos[2].texto;
        const size_t inicio = aviso.find('/');
        const size_t fim = aviso.find(".DBK");
        ASSERT_TRUE(inicio != std::string::npos && fim != std::string::npos) << aviso;
        const fs::path copia = aviso.substr(inicio, fim + 4 - inicio);
        EXPECT_TRUE(fs::equivalent(copia.parent_path().parent_path(), fs::path(pasta.Texto()) / "COPIAS"))
            << copia;
        std::ostringstream texto;
        texto << std::ifstream(copia, std::ios::binary).rdbuf();
        EXPECT_NE(texto.str().find("0000000432109"), std::string::npos) << copia << " holds not the memory";
        copias.push_back(copia);
    }
    EXPECT_NE(copias[0].parent_path(), copias[1].parent_path());
}

} // namespace
} // namespace zirk::teste
