/*
 * Checks how the main window goes from a pending item to the sheet and field it names. Each test
 * builds a declaration and a pending item, passes both to MostrarCampo, then reads the result from
 * the tree selection, the test sheet's recorded calls, the log or the requested messages. The
 * cases cover a closed declaration, a modified sheet being left, an unknown sheet title and a
 * field the sheet does not handle.
 */
#include "AmbienteJanela.h"
#include "FichaDeTeste.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/assetsdebts/TfmBens.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class MostrarCampoTest : public JanelaAberta
{
protected:
    FichaDeTeste *Bens() const
    {
        // The cast gives null when the node's sheet is missing or of another type, so check the
        // result before relying on it.
        return dynamic_cast<FichaDeTeste *>(janela->ArvoreDeFichas().FichaDoNo(No("Bens e Direitos")));
    }

    FichaRegistrada bens {*catalogo, ClasseFicha::De<TfmBens>()};
};

// With no declaration open, the declaration is opened first, then its sheet is shown with
// the focus on the field.
TEST_F(MostrarCampoTest, AbreADeclaracaoEChegaAoCampo)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->show();
    // Qt reports hasFocus() only inside the active window, so the focus check below depends on
    // this activation.
    QApplication::setActiveWindow(janela.get());
    janela->MostrarCampo(Declaracao(true), Pendencia(true, "Bens e Direitos", "Valor", "falta", 2));
    ASSERT_TRUE(janela->Sessao().Aberta());
    EXPECT_EQ(Selecionado(), "Bens e Direitos");
    ASSERT_NE(Bens(), nullptr);
    EXPECT_EQ(janela->Navegacao().FichaAtual(), Bens());
    EXPECT_EQ(Bens()->GetPrimeiroControle(), Bens()->valor);
    // back() looks at the latest recorded call only; earlier ones are not checked.
    EXPECT_EQ(Bens()->chamadas.back(), "Carregar oculta");
    EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), "Bens e Direitos");
    EXPECT_TRUE(Bens()->valor->hasFocus());
    EXPECT_EQ(LinhasDoLog().back(), "Chamando edValor.setFocus");
}

// The sheet being left saves its edits first.
TEST_F(MostrarCampoTest, DeixaAFichaAtualSalvandoSuasEdicoes)
{
    Abrir(true);
    janela->Navegacao().MostrarDesde(No("Bens e Direitos"));
    Bens()->SetModificado(true);
    janela->MostrarCampo(Declaracao(true),
                         Pendencia(true, "Imposto Pago", "01. Imposto Complementar", "falta", 0));
    EXPECT_EQ(Selecionado(), "Imposto Pago");
    // Exactly one entry: a second save during the same change of sheet would fail here too.
    EXPECT_EQ(Bens()->salvos.size(), 1u);
}

TEST_F(MostrarCampoTest, TituloDesconhecidoNaoFazNada)
{
    Abrir(true);
    janela->Navegacao().MostrarDesde(No("Bens e Direitos"));
    // No node bears this title, so the selection must stay put and no message may be requested.
    janela->MostrarCampo(Declaracao(true), Pendencia(true, "Ficha Nenhuma", "Valor", "falta", 0));
    EXPECT_EQ(Selecionado(), "Bens e Direitos");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A field the sheet does not handle reaches the window's handler, which shows it only when the
// settings ask for unhandled exceptions.
TEST_F(MostrarCampoTest, CampoNaoTratadoChegaAoTratador)
{
    Iniciar(false, true);
    Abrir(true);
    // The guard takes the exception thrown by MostrarCampo, letting the test go on to its
    // assertions.
    GuardaExcecoes::Executar([&] {
        janela->MostrarCampo(Declaracao(true), Pendencia(true, "Bens e Direitos", "Código", "falta", 1));
    });
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Mensagem de exceção não tratada :\r--> O campo pendente especificado não "
              "foi tratado pela ficha: Bens e Direitos.");
    EXPECT_EQ(LinhasDoLog().back(),
              "EXCEÇÃO ---> O campo pendente especificado não foi tratado pela ficha: Bens e Direitos");
}

} // namespace
} // namespace zirk::teste
