#include "Teclado.h"
#include "base/messages/TMsgErro.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/common/ApresentadorMensagensQt.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Ctrl+C on a message box copies its title and text, as the system's own boxes do: the key pressed on
// the X server once the box has the keyboard.
TEST(TeclasDaCaixa, CtrlCCopiaTituloETexto)
{
    teste::AplicacaoQt::Garantir();
    PedidoMensagem pedido;
    pedido.texto = "Primeira\rSegunda.";
    pedido.titulo = "Aviso";
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    QApplication::clipboard()->clear();
    caixa.dialogo->show();
    teste::teclado::Pressionar(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Aviso\nPrimeira\nSegunda.");
}

} // namespace
} // namespace zirk
