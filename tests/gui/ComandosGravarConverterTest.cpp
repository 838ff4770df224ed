#include "AmbienteJanela.h"
#include "common/base/ApresentadorGravador.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/declarations/Conversao.h"

#include <QAction>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class ComandosGravarConverterTest : public JanelaAberta
{
};

// "Gravar Declaração para Entrega" needs a stored declaration and closes the open one first, with the
// usual question; declined, nothing opens.
TEST_F(ComandosGravarConverterTest, GravarParaEntregaFechaAAtualEAbreODialogo)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    for (const char *nome : {"miPreparar", "tbtPreparar"})
        EXPECT_FALSE(Acao(nome)->isEnabled()) << nome;
    AbrirGravada();
    for (const char *nome : {"miPreparar", "tbtPreparar"})
        EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;

    mensagens->respostas = {ResultadoModal::Nao};
    Acao("miPreparar")->trigger();
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {"Para gravar uma declaração, é necessário fechar a atual. "
                                        "Deseja fechar?"});
    EXPECT_TRUE(janela->Sessao().Aberta());

    bool abriu = false;
    respostas.Quando<TfmGravarDeclaracao>([&](TfmGravarDeclaracao &dialogo) {
        abriu = true;
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Gravação de Declaração");
        EXPECT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
        dialogo.bCancelar()->click();
    });
    mensagens->respostas = {ResultadoModal::Sim};
    Acao("tbtPreparar")->trigger();
    EXPECT_TRUE(abriu);
    EXPECT_FALSE(janela->Sessao().Aberta());
}

// Records the boxes as the test's do, and notes the main window's title as each box shows.
class TituloNasCaixas : public ApresentadorGravador
{
public:
    explicit TituloNasCaixas(const std::unique_ptr<TFMPrincipal> &janela)
        : m_janela(janela)
    {
    }
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        titulos.push_back(m_janela ? m_janela->windowTitle().toStdString() : std::string());
        return ApresentadorGravador::Apresentar(pedido);
    }

    std::vector<std::string> titulos;

private:
    const std::unique_ptr<TFMPrincipal> &m_janela;
};

// The conversion closes the declaration, converts it from the files and opens it again in its new
// model, the title naming it all the while, its question's too; each way the menu item says where it
// goes.
TEST_F(ComandosGravarConverterTest, ConverterReabreNoOutroModelo)
{
    const auto caixas = std::make_shared<TituloNasCaixas>(janela);
    mensagensDaJanela = TMsgErro(caixas);
    AbrirGravada(true);
    EXPECT_EQ(Acao("miConverter")->text().toStdString(), "Con&verter Declaração para Simplificada");
    Acao("miConverter")->trigger();
    ASSERT_TRUE(janela->Sessao().Aberta());
    EXPECT_FALSE(janela->DeclaracaoAtual()->GetCompleta());
    EXPECT_FALSE(
        OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("11144477735")->GetCompleta());
    ASSERT_EQ(caixas->pedidos.size(), 2u);
    EXPECT_EQ(caixas->pedidos[0].texto, Conversao::PerguntaConverter);
    EXPECT_EQ(caixas->pedidos[1].texto, Conversao::ParaSimplificada);
    EXPECT_EQ(caixas->titulos, std::vector<std::string>(2, "ZIRK 2007 - 111.444.777-35 - ANA DE SOUZA"));
    EXPECT_EQ(Acao("miConverter")->text().toStdString(), "Con&verter Declaração  para Completa");

    caixas->respostas = {ResultadoModal::Cancelar};
    Acao("miConverter")->trigger();
    EXPECT_FALSE(janela->DeclaracaoAtual()->GetCompleta());
    Acao("miConverter")->trigger();
    EXPECT_TRUE(janela->DeclaracaoAtual()->GetCompleta());
    EXPECT_TRUE(
        OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("11144477735")->GetCompleta());
}

} // namespace
} // namespace zirk::teste
