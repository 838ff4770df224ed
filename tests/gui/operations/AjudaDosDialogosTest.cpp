/*
 * Asks for help in the operations dialogs and checks that the request recorded in mensagens names
 * the expected topic. A table pairs a factory for each dialog with its topic number; the loop
 * builds the dialog, clicks its help button, then shows it and presses F1. Both ways of asking end
 * in the same list of requests, which PediuTopico reads and empties, so one request cannot answer
 * for the next. An import screen is checked through its button alone.
 */
#include "AmbienteOperacoes.h"
#include "Teclado.h"
#include "gui/common/AjudaZirk.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfmNovaDeclaracao.h"
#include "gui/operations/TfrExcluir.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrOpcaoDeclaracao.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/pending/TfmPendencia.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zirk::teste {
namespace {

class AjudaDosDialogosTest : public AmbienteOperacoes
{
protected:
    // Whether the last help asked named that topic.
    bool PediuTopico(int topico)
    {
        // Exactly one request must be there, so a second message fails the check too. The closing
        // parenthesis is part of the searched text: "(tópico 1003)" is not found in a message
        // naming 10030.
        const bool pediu = mensagens->pedidos.size() == 1
            && mensagens->pedidos[0].texto.find("(tópico " + std::to_string(topico) + ")")
                != std::string::npos;
        // Emptied whatever the result, or the button's request would still be counted when F1 is
        // checked.
        mensagens->pedidos.clear();
        return pediu;
    }
};

// The dialogs' keys, pressed on the X server.
class AjudaDosDialogosTeclado : public AjudaDosDialogosTest
{
};

// Each dialog's "&Ajuda" opens the dialog's topic, and F1 on any of its controls without a topic of
// its own opens the same one.
TEST_F(AjudaDosDialogosTeclado, BotaoAjudaEF1AbremOTopicoDoDialogo)
{
    Guardar("11144477735", "ANA DE SOUZA");
    FmPendenciaU pendencias([this] { return fachada; }, ambiente.Configuracao());
    struct Caso
    {
        const char *nome;
        // A factory rather than a ready dialog: each one is built on its turn and destroyed at the
        // end of it, before the next takes the focus.
        std::function<std::unique_ptr<QWidget>()> criar;
        int topico;
    };
    const Caso casos[] = {
        {"nova declaração", [&] { return std::make_unique<TfmNovaDeclaracao>(fachada, mensagens); }, 11505},
        {"modelo", [] { return std::make_unique<TfrOpcaoDeclaracao>(); }, 1003},
        {"abrir",
         [&] { return std::make_unique<TfmAbrirDeclaracao>(fachada, ambiente.Configuracao(), mensagens); },
         11509},
        {"excluir", [&] { return std::make_unique<TfrExcluir>(fachada, ambiente.Configuracao(), mensagens); },
         15511},
        {"pendências", [] { return std::make_unique<TfmPendencia>(); }, 16100},
        {"gravar",
         [&] {
             return std::make_unique<TfmGravarDeclaracao>(fachada, ambiente.Configuracao(), mensagens,
                                                          pendencias, nullptr);
         },
         15516},
        {"ano anterior", [] { return std::make_unique<TfrImpExercAnterior>(); }, 11506},
        {"cópia",
         [&] {
             return std::make_unique<TfmGravarCopia>(fachada, ambiente.Configuracao(), mensagens,
                                                     GravacaoCopia::Modo::DadosAtuais);
         },
         11515},
    };
    for (const Caso &caso : casos) {
        std::unique_ptr<QWidget> dialogo = caso.criar();
        auto *ajuda = dialogo->findChild<QPushButton *>("bAjuda");
        ASSERT_NE(ajuda, nullptr) << caso.nome;
        EXPECT_EQ(ajuda->text().toStdString(), "&Ajuda") << caso.nome;
        EXPECT_FALSE(ajuda->isDefault()) << caso.nome;
        // Whatever building the dialog may have recorded must not count as a help request.
        mensagens->pedidos.clear();
        ajuda->click();
        EXPECT_TRUE(PediuTopico(caso.topico)) << caso.nome;

        MostrarAtiva(*dialogo);
        // F1 on the control that has the focus as the dialog opens.
        ASSERT_NE(QApplication::focusWidget(), nullptr) << caso.nome;
        // The key goes to the focused control, so focus left in another window would test the
        // wrong help.
        ASSERT_TRUE(dialogo->isAncestorOf(QApplication::focusWidget())) << caso.nome;
        teclado::Pressionar(Qt::Key_F1);
        EXPECT_TRUE(PediuTopico(caso.topico)) << caso.nome << " F1";
    }
}

// The import screens had their button, now it answers with the screen's topic.
TEST_F(AjudaDosDialogosTest, TelaDeImportacaoAbreSeuTopico)
{
    TFMImportacaoTelaInicialGenerica::Textos textos;
    textos.caption = "Importação";
    textos.contextoAjuda = 4010;
    TFMImportacaoTelaInicialGenerica tela(textos, [] {});
    tela.bbAjuda()->click();
    EXPECT_TRUE(PediuTopico(4010));
}

} // namespace
} // namespace zirk::teste
