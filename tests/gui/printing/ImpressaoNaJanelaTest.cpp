#include "../AmbienteJanela.h"
#include "gui/printing/TfrImpressao.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using ImpressaoNaJanelaTest = JanelaAberta;

// The print items of the menu and of the print button reach the print dialog, each in its own mode,
// for the open declaration.
TEST_F(ImpressaoNaJanelaTest, ItensDeImpressaoAbremODialogoNoSeuModo)
{
    AbrirGravada();
    struct Caso
    {
        const char *item;
        const char *pagina;
        bool modo;
    };
    // Without tax to pay, the DARF items close the dialog at once with their message.
    for (const Caso &caso : {Caso {"miPrintDeclaracao", "tsTodaOuPartes", true},
                             Caso {"popDeclaracao", "tsTodaOuPartes", true}}) {
        respostas.Quando<TfrImpressao>([&caso](TfrImpressao &dialogo) {
            EXPECT_EQ(dialogo.PaginaAtual()->objectName().toStdString(), caso.pagina) << caso.item;
            EXPECT_EQ(dialogo.findChild<QGroupBox *>("gbModoImpressao")->isVisible(), caso.modo) << caso.item;
            dialogo.Botao("bCancelar")->click();
        });
        Acao(caso.item)->trigger();
        EXPECT_EQ(respostas.Restantes(), 0u) << caso.item;
    }
    for (const char *item : {"miPrintDarf", "popDarf"}) {
        mensagens->pedidos.clear();
        Acao(item)->trigger();
        EXPECT_EQ(Mensagens(), std::vector<std::string> {"Não existe Darf a ser impresso"}) << item;
    }
}

} // namespace
} // namespace zirk::teste
