#include "common/printing/AplicacaoQt.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "model/common/TMsgErro.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Ctrl+C on a message box copies its title and text, as the system's own boxes do.
TEST(CopiaDaCaixa, CtrlCCopiaTituloETexto)
{
    teste::AplicacaoQt::Garantir();
    PedidoMensagem pedido;
    pedido.texto = "Primeira\rSegunda.";
    pedido.titulo = "Aviso";
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    QApplication::clipboard()->clear();
    caixa.dialogo->show();
    caixa.dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(caixa.dialogo.get()));
    // The box's own Ctrl+C, handed to it through its shortcuts.
    QTest::keyClick(caixa.dialogo.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Aviso\nPrimeira\nSegunda.");
}

} // namespace
} // namespace zirk
