#include "gui/operations/TfrExcluir.h"
#include "AmbienteOperacoes.h"
#include "Teclado.h"
#include "base/files/GravacaoSegura.h"
#include "gui/operations/TfmConfirmarExcluir.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zirk::teste {
namespace {

using Resposta = TfmConfirmarExcluir::Resposta;

class TfrExcluirTest : public AmbienteOperacoes
{
protected:
    // Ana, Bia and Carla, listed in that order by name.
    void GuardarTres()
    {
        Guardar("52998224725", "ANA SOUZA");
        Guardar("11144477735", "BIA COSTA", false);
        Guardar("98765432100", "CARLA LIMA");
    }

    // Runs the dialog: selects the rows of the given positions, presses "&Excluir" and answers the
    // confirmations in order. Returns the dialog's result.
    int Excluir(const std::vector<int> &linhas, const std::vector<Resposta> &confirmacoes)
    {
        respostas.Quando<TfrExcluir>([linhas](TfrExcluir &dialogo) {
            dialogo.Lista()->ListView()->clearSelection();
            for (int linha : linhas)
                dialogo.Lista()->ListView()->topLevelItem(linha)->setSelected(true);
            dialogo.bOk()->click();
        });
        for (Resposta resposta : confirmacoes) {
            respostas.Quando<TfmConfirmarExcluir>([this, resposta](TfmConfirmarExcluir &confirmacao) {
                perguntas.push_back(confirmacao.lNome()->text().toStdString());
                todosPermitido.push_back(confirmacao.bTodos()->isEnabled());
                confirmacao.done(resposta);
            });
        }
        TfrExcluir dialogo(fachada, ambiente.Configuracao(), mensagens);
        int resultado = dialogo.exec();
        EXPECT_EQ(respostas.Restantes(), 0u);
        return resultado;
    }

    std::vector<std::string> perguntas;
    std::vector<bool> todosPermitido;
};

// The dialog's keys, pressed on the X server.
class TfrExcluirTeclado : public TfrExcluirTest
{
};

TEST_F(TfrExcluirTeclado, TextosEExcluirSoComSelecao)
{
    GuardarTres();
    TfrExcluir dialogo(fachada, ambiente.Configuracao(), mensagens);
    MostrarAtiva(dialogo);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), "Exclusão de declaração");
    EXPECT_EQ(dialogo.bOk()->text().toStdString(), "&Excluir");
    EXPECT_EQ(dialogo.bCancelar()->text().toStdString(), "&Fechar");
    EXPECT_EQ(dialogo.Lista()->ListView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 3);
    EXPECT_EQ(dialogo.Lista()->ItensSelecionados().size(), 1u) << "the first row comes chosen";
    EXPECT_TRUE(dialogo.bOk()->isEnabled());
    dialogo.Lista()->ListView()->clearSelection();
    EXPECT_FALSE(dialogo.bOk()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialogo.Lista()->ListView());
    EXPECT_TRUE(dialogo.Lista()->ListView()->isVisible());

    // Ctrl+A wherever the focus is: the dialog's own key.
    dialogo.bCancelar()->setFocus();
    teclado::Pressionar(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogo.Lista()->ItensSelecionados().size(), 3u);
    EXPECT_TRUE(dialogo.bOk()->isEnabled());
}

TEST_F(TfrExcluirTest, ConfirmacaoMostraNomeECPF)
{
    TfmConfirmarExcluir confirmacao;
    EXPECT_EQ(confirmacao.windowTitle().toStdString(), "Confirmação");
    EXPECT_EQ(confirmacao.bSim()->text().toStdString(), "&Sim");
    EXPECT_EQ(confirmacao.bTodos()->text().toStdString(), "&Todos");
    EXPECT_EQ(confirmacao.bNao()->text().toStdString(), "&Não");
    EXPECT_EQ(confirmacao.bCancelar()->text().toStdString(), "&Cancelar");
    respostas.Quando<TfmConfirmarExcluir>([](TfmConfirmarExcluir &dialogo) {
        EXPECT_EQ(dialogo.lNome()->text().toStdString(), "ANA SOUZA");
        EXPECT_EQ(dialogo.lCpf()->text().toStdString(), "529.982.247-25");
        EXPECT_FALSE(dialogo.bTodos()->isEnabled());
        dialogo.bNao()->click();
    });
    EXPECT_EQ(confirmacao.Perguntar(false, "ANA SOUZA", "529.982.247-25"), TfmConfirmarExcluir::Nao);
}

// With a single row, "&Todos" is not offered; "&Sim" deletes it and the dialog closes.
TEST_F(TfrExcluirTest, UmaLinhaSemTodos)
{
    GuardarTres();
    EXPECT_EQ(Excluir({1}, {TfmConfirmarExcluir::Sim}), QDialog::Accepted);
    EXPECT_EQ(perguntas, std::vector<std::string> {"BIA COSTA"});
    EXPECT_EQ(todosPermitido, std::vector<bool> {false});
    EXPECT_EQ(Guardadas(), (std::vector<std::string> {"52998224725", "98765432100"}));
    EXPECT_FALSE(ambiente.Existe("11144477735"));
}

// The dialog is placed over the main window with the list it shows, already read.
TEST_F(TfrExcluirTest, CentradoNaJanelaPrincipal)
{
    GuardarTres();
    QWidget principal;
    // Inside the test screen, so that nothing moves the dialog to keep it on the screen.
    principal.setGeometry(20, 20, 760, 560);
    principal.show();
    TfrExcluir dialogo(fachada, ambiente.Configuracao(), mensagens, &principal);
    dialogo.show();
    QApplication::processEvents();
    const QPoint centro = dialogo.frameGeometry().center();
    const QPoint esperado = principal.frameGeometry().center();
    EXPECT_LE(std::abs(centro.x() - esperado.x()), 2);
    EXPECT_LE(std::abs(centro.y() - esperado.y()), 2);
    EXPECT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 3);
}

struct Caminhada
{
    std::vector<Resposta> respostas;
    std::vector<std::string> perguntados;
    std::vector<std::string> restantes;
};

// The walk over three selected rows: each answer acts on its row, "&Todos" answers for the rest,
// "&Cancelar" stops at once; the dialog closes whatever was deleted.
TEST_F(TfrExcluirTest, CaminhadaPelasLinhasSelecionadas)
{
    const Caminhada casos[] = {
        {{TfmConfirmarExcluir::Nao, TfmConfirmarExcluir::Todos}, {"ANA SOUZA", "BIA COSTA"}, {"52998224725"}},
        {{TfmConfirmarExcluir::Sim, TfmConfirmarExcluir::Cancelar},
         {"ANA SOUZA", "BIA COSTA"},
         {"11144477735", "98765432100"}},
        {{TfmConfirmarExcluir::Todos}, {"ANA SOUZA"}, {}},
        {{TfmConfirmarExcluir::Nao, TfmConfirmarExcluir::Nao, TfmConfirmarExcluir::Nao},
         {"ANA SOUZA", "BIA COSTA", "CARLA LIMA"},
         {"11144477735", "52998224725", "98765432100"}},
    };
    for (const Caminhada &caso : casos) {
        for (const std::string &chave : Guardadas())
            fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(IdDeclaracao(chave));
        GuardarTres();
        perguntas.clear();
        todosPermitido.clear();
        EXPECT_EQ(Excluir({0, 1, 2}, caso.respostas), QDialog::Accepted);
        EXPECT_EQ(perguntas, caso.perguntados);
        // "&Todos" only while more than one selected row is left: never for the last one.
        std::vector<bool> esperado(caso.perguntados.size(), true);
        if (caso.perguntados.size() == 3)
            esperado.back() = false;
        EXPECT_EQ(todosPermitido, esperado);
        EXPECT_EQ(Guardadas(), caso.restantes);
    }
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A declaration whose document cannot be deleted is told and stays whole and listed; the walk stops
// there and the dialog closes.
TEST_F(TfrExcluirTest, FalhaAoExcluirAvisaEMantemADeclaracao)
{
    GuardarTres();
    ambiente.SimularFalha([](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Exclusao
            && caminho.find("DEC11144477735") != std::string::npos;
    });
    EXPECT_EQ(Excluir({0, 1, 2}, {TfmConfirmarExcluir::Sim, TfmConfirmarExcluir::Sim}), QDialog::Accepted);
    EXPECT_EQ(perguntas, (std::vector<std::string> {"ANA SOUZA", "BIA COSTA"}));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_NE(mensagens->pedidos[0].texto.find("DEC11144477735.xml"), std::string::npos);
    EXPECT_EQ(Guardadas(), (std::vector<std::string> {"11144477735", "98765432100"}));
    EXPECT_TRUE(
        OutroPrograma()->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(IdDeclaracao("11144477735")));
}

// A valid CPF whose first nine digits are `base`.
std::string CpfDe(int base)
{
    std::string cpf = std::to_string(100000000 + base);
    for (int digitos = 9; digitos <= 10; ++digitos) {
        int soma = 0;
        for (int i = 0; i < digitos; ++i)
            soma += (cpf[static_cast<size_t>(i)] - '0') * (digitos + 1 - i);
        const int resto = soma % 11;
        cpf += static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
    }
    return cpf;
}

// Keys typed at once after "&Todos", while the declarations go one after the other, never reach the
// list: a Return does not press "&Excluir" again to ask about a declaration being deleted. The program
// holds it, and it goes nowhere, since no box ends the deletion.
TEST_F(TfrExcluirTest, TeclasDuranteAExclusaoNaoChegamALista)
{
    for (int i = 0; i < 40; ++i)
        Guardar(CpfDe(i), "CONTRIBUINTE " + std::to_string(i));
    respostas.Quando<TfrExcluir>([](TfrExcluir &) {
        teclado::DigitarAdiante(
            {teclado::Combinacao(QKeySequence("Ctrl+A")), teclado::Combinacao(QKeySequence(Qt::Key_Return)),
             teclado::Resposta(QKeySequence("Alt+T")), teclado::Retida(QKeySequence(Qt::Key_Return))},
            teclado::CaixaAoFim::Falha);
    });
    TfrExcluir dialogo(fachada, ambiente.Configuracao(), mensagens);
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_TRUE(Guardadas().empty());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

} // namespace
} // namespace zirk::teste
