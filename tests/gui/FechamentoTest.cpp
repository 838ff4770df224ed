#include "AmbienteJanela.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendPJ.h"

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
        janela->tbtFecharClick();
        EXPECT_FALSE(janela->DeclaracaoAberta()) << completa;
        EXPECT_TRUE(janela->EmFundoImagem());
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
        janela->tbtFecharClick();
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << completa;
        EXPECT_NE(mensagens->pedidos[0].texto.find("o imposto a pagar é R$"), std::string::npos);
        EXPECT_TRUE(janela->DeclaracaoAberta());
        EXPECT_EQ(janela->FichaAtual()->GetNomeFicha(), fichaDoImposto);
        EXPECT_TRUE(janela->ObservandoFoco());

        mensagens->respostas = {ResultadoModal::Sim};
        janela->tbtFecharClick();
        EXPECT_FALSE(janela->DeclaracaoAberta()) << completa;
    }
}

// Deductions above the incomes of an empty declaration: its pending-issue check finds errors, so the
// declaration closes without the warning (the warning itself: FechamentoDeclaracaoTest).
TEST_F(FechamentoTest, DeducoesAcimaDosRendimentosComErrosFecha)
{
    AbrirGravada(true);
    IncluirPagamento();
    janela->tbtFecharClick();
    EXPECT_FALSE(janela->DeclaracaoAberta());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Commands on stored declarations close the open one first when the user agrees.
TEST_F(FechamentoTest, FecharPrimeiro)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    std::optional<TeclasAdiante> teclasAdiante;
    EXPECT_TRUE(janela->FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_TRUE(mensagens->pedidos.empty()) << "nothing open, nothing asked";

    AbrirGravada(true);
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim};
    EXPECT_FALSE(janela->FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_TRUE(janela->DeclaracaoAberta());
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?");
    EXPECT_EQ(mensagens->pedidos[0].botoes, BotaoSim | BotaoNao);
    EXPECT_TRUE(janela->FecharPrimeiro("abrir uma declaração", teclasAdiante));
    EXPECT_FALSE(janela->DeclaracaoAberta());
}

} // namespace
} // namespace zirk::teste
