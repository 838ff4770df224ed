#include "../AmbienteOperacoes.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "gui/common/TOpenDialogZirk.h"
#include "gui/operations/TfrImpExercAnterior.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace zirk::teste {
namespace {

constexpr Qt::WindowFlags MinimizarOuMaximizar = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The last-year question, the boxes and the file dialog of last year's import: their frames and
// controls.
class JanelasExercicioAnteriorTest : public AmbienteOperacoes
{
};

// Neither the question nor a message box can be minimised or maximised: the window says which
// buttons its frame carries instead of leaving them to the window manager.
TEST_F(JanelasExercicioAnteriorTest, PerguntaECaixasSemMinimizarNemMaximizar)
{
    TfrImpExercAnterior pergunta;
    PedidoMensagem pedido;
    pedido.botoes = BotaoSim | BotaoNao;
    const auto caixa = ApresentadorMensagensQt::Montar(pedido);
    for (const QWidget *janela :
         {static_cast<const QWidget *>(&pergunta), static_cast<const QWidget *>(caixa.dialogo.get())}) {
        SCOPED_TRACE(janela->metaObject()->className());
        EXPECT_TRUE(janela->windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_TRUE(janela->windowFlags() & Qt::WindowTitleHint);
        EXPECT_FALSE(janela->windowFlags() & MinimizarOuMaximizar);
    }
    EXPECT_TRUE(caixa.dialogo->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Last year's files are chosen in the list only, and the dialog has its "&Ajuda".
TEST_F(JanelasExercicioAnteriorTest, DialogoDoArquivoSemNomeEComAjuda)
{
    std::optional<TOpenDialogZirk::Pedido> pedido;
    const TOpenDialogZirk arquivos([&pedido](QWidget *, const TOpenDialogZirk::Pedido &p) {
        pedido = p;
        return std::vector<std::string> {};
    });
    EXPECT_FALSE(
        TfrImpExercAnterior::Importar(fachada, ambiente.Configuracao(), arquivos, mensagens, false, nullptr)
            .has_value());
    ASSERT_TRUE(pedido.has_value());
    EXPECT_TRUE(pedido->semNomeArquivo);
    EXPECT_EQ(pedido->contextoAjuda, TfrImpExercAnterior::ContextoAjuda);
    EXPECT_EQ(pedido->textoOK, "&Importar");

    const auto dialogo = TOpenDialogZirk::Montar(nullptr, *pedido);
    const auto *nome = dialogo->findChild<QWidget *>("fileNameEdit");
    ASSERT_NE(nome, nullptr);
    EXPECT_TRUE(nome->isHidden());
    EXPECT_TRUE(dialogo->findChild<QWidget *>("fileNameLabel")->isHidden());
    const auto *ajuda = dialogo->findChild<QPushButton *>("bAjuda");
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->text().toStdString(), "&Ajuda");
    mensagens->pedidos.clear();
    const_cast<QPushButton *>(ajuda)->click();
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_NE(Mensagens()[0].find("(tópico 11506)"), std::string::npos) << Mensagens()[0];

    // Other requests keep the name box and have no help.
    const auto comum = TOpenDialogZirk::Montar(nullptr, TOpenDialogZirk::Pedido {});
    EXPECT_FALSE(comum->findChild<QWidget *>("fileNameEdit")->isHidden());
    EXPECT_EQ(comum->findChild<QPushButton *>("bAjuda"), nullptr);
}

} // namespace
} // namespace zirk::teste
