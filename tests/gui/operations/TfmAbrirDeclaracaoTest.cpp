/*
 * Tests the dialog that lists stored declarations and returns the one the user opens. Declarations
 * are stored first, because the list is already filled when the dialog is built; then a handler
 * for the modal dialog is queued in `respostas`, and only then is the dialog run. The handler acts
 * inside the running dialog by button, key or double click, and the optional that comes back is
 * empty when nothing was opened.
 */
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "AmbienteOperacoes.h"
#include "Teclado.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmAbrirDeclaracaoTest : public AmbienteOperacoes
{
protected:
    // Blocks until the dialog closes, so the handler that closes it must be queued before this
    // call.
    std::optional<IdDeclaracao> Escolher()
    {
        TfmAbrirDeclaracao dialogo(fachada, ambiente.Configuracao(), mensagens);
        return dialogo.EscolherDeclaracao();
    }

    // The list owns the item. An index past the last row gives null, so a test must store enough
    // declarations before asking for a row.
    static QTreeWidgetItem *Linha(TfmAbrirDeclaracao &dialogo, int i)
    {
        return dialogo.Lista()->ListView()->topLevelItem(i);
    }
};

TEST_F(TfmAbrirDeclaracaoTest, TextosEOKSoComLinhaSelecionada)
{
    Guardar("12345678909", "JOSE DA SILVA");
    TfmAbrirDeclaracao dialogo(fachada, ambiente.Configuracao(), mensagens);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), "Abrir declaração");
    EXPECT_EQ(dialogo.bOk()->text().toStdString(), "&OK");
    EXPECT_EQ(dialogo.bCancelar()->text().toStdString(), "&Cancelar");
    EXPECT_EQ(dialogo.Lista()->ListView()->selectionMode(), QAbstractItemView::SingleSelection);
    ASSERT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
    EXPECT_TRUE(Linha(dialogo, 0)->isSelected()) << "the first row comes chosen";
    EXPECT_TRUE(dialogo.bOk()->isEnabled());
    Linha(dialogo, 0)->setSelected(false);
    EXPECT_FALSE(dialogo.bOk()->isEnabled());
    Linha(dialogo, 0)->setSelected(true);
    EXPECT_TRUE(dialogo.bOk()->isEnabled());

    // Until here the dialog was never shown; visibility and laid-out width mean something only
    // once it is.
    MostrarAtiva(dialogo);
    EXPECT_TRUE(dialogo.Lista()->ListView()->isVisible());
    EXPECT_GE(dialogo.Lista()->width(), 600) << "the three columns fit";
}

// "&OK" with no row chosen (the default key) says so and keeps the dialog.
TEST_F(TfmAbrirDeclaracaoTest, OKSemLinhaAvisaEContinua)
{
    respostas.Quando<TfmAbrirDeclaracao>([this](TfmAbrirDeclaracao &dialogo) {
        // The slot is called directly because nothing is stored, so no row is selected and "&OK"
        // is disabled: click() on a disabled button does nothing.
        dialogo.bOkClick();
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].texto, "Nenhuma Declaração selecionada.");
        EXPECT_EQ(mensagens->pedidos[0].titulo, "ZIRK 2007");
        EXPECT_EQ(mensagens->pedidos[0].botoes, BotaoOk);
        EXPECT_TRUE(dialogo.isVisible());
        dialogo.bCancelar()->click();
    });
    EXPECT_FALSE(Escolher());
    // Zero left shows that the handler ran, and with it the checks inside it.
    EXPECT_EQ(respostas.Restantes(), 0u);
}

TEST_F(TfmAbrirDeclaracaoTest, OKDevolveALinhaEscolhida)
{
    Guardar("12345678909", "JOSE DA SILVA");
    Guardar("11144477735", "ANA COSTA", false);
    respostas.Quando<TfmAbrirDeclaracao>([](TfmAbrirDeclaracao &dialogo) {
        // Making row 1 current also selects it under single selection, replacing the preselected
        // row 0. Row 1 is JOSE although he was stored first, so rows do not follow the order of
        // storing.
        dialogo.Lista()->ListView()->setCurrentItem(Linha(dialogo, 1));
        dialogo.bOk()->click();
    });
    std::optional<IdDeclaracao> escolhida = Escolher();
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->GetIDDeclaracao(), "12345678909");
    EXPECT_EQ(escolhida->GetNome(), "JOSE DA SILVA");
}

// The dialog's keys, pressed on the X server.
class TfmAbrirDeclaracaoTeclado : public TfmAbrirDeclaracaoTest
{
};

// The first row comes chosen: Enter opens it without a click.
TEST_F(TfmAbrirDeclaracaoTeclado, EnterAbreAPrimeiraLinha)
{
    Guardar("12345678909", "JOSE DA SILVA");
    Guardar("11144477735", "ANA COSTA", false);
    teclado::ResponderComTeclas<TfmAbrirDeclaracao>(respostas, {Qt::Key_Return});
    std::optional<IdDeclaracao> escolhida = Escolher();
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->GetIDDeclaracao(), "11144477735");
}

// A double click opens the row without "&OK".
TEST_F(TfmAbrirDeclaracaoTest, CliqueDuploAbre)
{
    Guardar("12345678909", "JOSE DA SILVA");
    Guardar("11144477735", "ANA COSTA", false);
    respostas.Quando<TfmAbrirDeclaracao>([](TfmAbrirDeclaracao &dialogo) {
        emit dialogo.Lista()->ListView()->itemDoubleClicked(Linha(dialogo, 0), 0);
    });
    std::optional<IdDeclaracao> escolhida = Escolher();
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->GetIDDeclaracao(), "11144477735");
    // The false given to Guardar for this declaration comes back with the chosen id.
    EXPECT_FALSE(escolhida->GetCompleta());
}

TEST_F(TfmAbrirDeclaracaoTest, CancelarNaoAbreNenhuma)
{
    Guardar("12345678909", "JOSE DA SILVA");
    respostas.Quando<TfmAbrirDeclaracao>([](TfmAbrirDeclaracao &dialogo) {
        // With a row selected, the empty result can only come from cancelling, not from a missing
        // choice.
        Linha(dialogo, 0)->setSelected(true);
        dialogo.bCancelar()->click();
    });
    EXPECT_FALSE(Escolher());
}

} // namespace
} // namespace zirk::teste
