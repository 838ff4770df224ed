/*
 * Exercises the dialogue that creates a declaration from a CPF and a name, followed by the choice
 * between the complete and simplified models. Some tests hold the dialogue themselves, act on its
 * fields and read the focus and the messages recorded in `mensagens->pedidos`. Others queue
 * answers in `respostas` and then call Criar, which runs the whole flow and yields the new key or
 * nothing. The answers have to be queued first, because the dialogues open inside that call. What
 * was or was not stored is then judged through Guardadas.
 */
#include "gui/operations/TfmNovaDeclaracao.h"
#include "AmbienteOperacoes.h"
#include "common/SaidaDeTeste.h"
#include "gui/operations/TfrOpcaoDeclaracao.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

// Its check digits hold: the weighted sum of the first nine digits is 210, and 2100 mod 11 is 10,
// which counts as 0; the second sum is 255, and 2550 mod 11 is 9. It is written without
// punctuation, the form in which the key returns it.
constexpr const char *CpfValido = "12345678909";
constexpr const char *CpfInvalido = "Número de inscrição no CPF inválido.";

class TfmNovaDeclaracaoTest : public AmbienteOperacoes
{
protected:
    void Preencher(TfmNovaDeclaracao &dialogo, const std::string &cpf, const std::string &nome)
    {
        dialogo.eCPF()->setText(QString::fromStdString(cpf));
        dialogo.eNome()->setText(QString::fromStdString(nome));
    }

    // The whole dialogue, answered by `respostas`.
    std::optional<IdDeclaracao> Criar()
    {
        // A fresh dialogue for each call, so nothing typed in an earlier one carries over. The
        // result is empty when the user cancels.
        TfmNovaDeclaracao dialogo(fachada, mensagens);
        return dialogo.CriarDeclaracao();
    }

    // The form filled and confirmed; the model choice answered by `botao`.
    void ResponderFormulario(const std::string &cpf, const std::string &nome)
    {
        // The strings are captured by value because the answer runs later, when the dialogue
        // opens, after this method has returned.
        respostas.Quando<TfmNovaDeclaracao>([this, cpf, nome](TfmNovaDeclaracao &dialogo) {
            Preencher(dialogo, cpf, nome);
            dialogo.bOk()->click();
        });
    }
    void ResponderModelo(QPushButton *(TfrOpcaoDeclaracao::*botao)() const)
    {
        // The button is passed as a pointer to its accessor, since the TfrOpcaoDeclaracao it
        // belongs to does not exist until the flow opens it.
        respostas.Quando<TfrOpcaoDeclaracao>(
            [botao](TfrOpcaoDeclaracao &opcao) { (opcao.*botao)()->click(); });
    }

    // `at` throws on a missing message, so a wrong index fails the test instead of reading past
    // the end.
    std::string TextoDaMensagem(std::size_t i) { return mensagens->pedidos.at(i).texto; }
};

TEST_F(TfmNovaDeclaracaoTest, TextosECampos)
{
    TfmNovaDeclaracao dialogo(fachada, mensagens);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), "Nova declaração");
    // Eleven blanks for the digits plus three separators make the 14 characters of a full mask.
    EXPECT_EQ(dialogo.eCPF()->displayText().toStdString(), "   .   .   -  ");
    EXPECT_EQ(dialogo.eNome()->maxLength(), 60);
    EXPECT_EQ(dialogo.eNome()->toolTip().toStdString(), "O nome deve ser digitado sem abreviações");
    EXPECT_EQ(dialogo.bOk()->text().toStdString(), "&OK");
    EXPECT_TRUE(dialogo.bOk()->isDefault());
    EXPECT_EQ(dialogo.bCancelar()->text().toStdString(), "&Cancelar");

    TfrOpcaoDeclaracao opcao;
    EXPECT_EQ(opcao.windowTitle().toStdString(), "ZIRK 2007");
    EXPECT_EQ(opcao.bCompleta()->text().toStdString(), "&Declaração Completa");
    EXPECT_TRUE(opcao.bCompleta()->isDefault());
    EXPECT_EQ(opcao.bSimplificada()->text().toStdString(), "Declaração &Simplificada");
    EXPECT_EQ(opcao.bCancelar()->text().toStdString(), "&Cancelar");
    // The help that the model texts promise answers, naming its topic.
    opcao.bAjuda()->click();
    // `opcao` was not given `mensagens`, yet its help is recorded there; the count also shows that
    // building both dialogues raised no message.
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(TextoDaMensagem(0).find("1003"), std::string::npos) << TextoDaMensagem(0);
}

// The change handler only moves on when the mask is full; the CPF is checked on its way out.
TEST_F(TfmNovaDeclaracaoTest, DecimoQuartoCaractereLevaAoNome)
{
    TfmNovaDeclaracao dialogo(fachada, mensagens);
    // The name is filled in first because the focus later goes from it back to the CPF, and an
    // empty name could add a message of its own to the count.
    dialogo.eNome()->setText("JOSE DA SILVA");
    MostrarAtiva(dialogo);
    dialogo.eCPF()->setFocus();
    // Ten digits fill only 13 of the 14 positions, so the focus must stay.
    dialogo.eCPF()->setText("1234567890");
    EXPECT_EQ(QApplication::focusWidget(), dialogo.eCPF());
    dialogo.eCPF()->setText(CpfValido);
    EXPECT_EQ(QApplication::focusWidget(), dialogo.eNome());
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(dialogo.Chave().GetIDDeclaracao(), CpfValido);

    dialogo.eCPF()->setFocus();
    // The last digit should be 9, not 0. The mask is full, so the focus tries to move on, the
    // check fails on the way out and the focus returns.
    dialogo.eCPF()->setText("12345678900");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(TextoDaMensagem(0), CpfInvalido);
    EXPECT_EQ(QApplication::focusWidget(), dialogo.eCPF());
}

TEST_F(TfmNovaDeclaracaoTest, SairDoCPFParaCancelarNaoValida)
{
    TfmNovaDeclaracao dialogo(fachada, mensagens);
    MostrarAtiva(dialogo);
    dialogo.eCPF()->setFocus();
    // Six digits leave the mask unfilled, so the focus moves only when the test moves it.
    dialogo.eCPF()->setText("123456");
    dialogo.bCancelar()->setFocus();
    EXPECT_TRUE(mensagens->pedidos.empty());

    dialogo.eCPF()->setFocus();
    // The same partial CPF that was tolerated on the way to the cancel button is refused on the
    // way to the name.
    dialogo.eNome()->setFocus();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(QApplication::focusWidget(), dialogo.eCPF());
    // Taking the focus back from the name is no leaving of the name: its check did not run.
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
}

// The tests of TfmNovaDeclaracaoTest whose keys are pressed on the X server.
class TfmNovaDeclaracaoTeclado : public TfmNovaDeclaracaoTest
{
};

// Only 11 digits with their check digits become a key: nothing else reaches the store.
TEST_F(TfmNovaDeclaracaoTeclado, CPFInvalidoNuncaChegaAoArmazenamento)
{
    // Empty, incomplete, wrong check digit, and two that satisfy the check-digit arithmetic but
    // must still be refused: a single repeated digit and 00000000191.
    const char *invalidos[] = {"", "123.456", "12345678900", "11111111111", "00000000191"};
    for (const char *cpf : invalidos) {
        mensagens->pedidos.clear();
        TfmNovaDeclaracao dialogo(fachada, mensagens);
        Preencher(dialogo, cpf, "JOSE DA SILVA");
        dialogo.bOkClick();
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << cpf;
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro) << cpf;
        // The dialogue is never shown here, so its own focusWidget is asked;
        // QApplication::focusWidget only knows the active window.
        EXPECT_EQ(dialogo.focusWidget(), dialogo.eCPF()) << cpf;
        // Saving directly, without the OK handler, must refuse the CPF as well.
        EXPECT_THROW(dialogo.GravarNovaDeclaracao(), ECpfInvalido) << cpf;
    }
    // The store may hold its declaracoes.xml or no file at all; either way no declaration may be
    // listed.
    EXPECT_TRUE(ambiente.Listar().empty()
                || ambiente.Listar() == std::vector<std::string> {"declaracoes.xml"});
    EXPECT_TRUE(Guardadas().empty());
}

// One declaration per CPF, whatever its model or state; told also when "&OK" is pressed at once.
TEST_F(TfmNovaDeclaracaoTest, CPFJaDeclaradoRecusado)
{
    Guardar(CpfValido, "JOSE DA SILVA", false, true);
    const std::string esperado
        = "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";

    TfmNovaDeclaracao dialogo(fachada, mensagens);
    MostrarAtiva(dialogo);
    dialogo.eCPF()->setFocus();
    // Filling the mask moves the focus on, which runs the check at once, before OK is pressed.
    dialogo.eCPF()->setText(CpfValido);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(TextoDaMensagem(0), esperado);
    EXPECT_EQ(mensagens->pedidos[0].titulo, "Atenção");
    EXPECT_EQ(QApplication::focusWidget(), dialogo.eCPF());

    // With an acceptable name, the CPF is the only thing left for OK to refuse.
    dialogo.eNome()->setText("MARIA DA SILVA");
    dialogo.bOkClick();
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(TextoDaMensagem(1), esperado);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(Guardadas(), std::vector<std::string> {CpfValido});
}

TEST_F(TfmNovaDeclaracaoTeclado, NomeRecusadoComSuaCaixa)
{
    struct Caso
    {
        const char *nome;
        const char *titulo;
    };
    // The title distinguishes the refusals: a name starting with "ESPOLIO DE" gets "Atenção",
    // while a digit in the name or an empty name gets "Erro".
    const Caso casos[] = {{"ESPOLIO DE JOSE DA SILVA", "Atenção"}, {"JOSE 2", "Erro"}, {"", "Erro"}};
    for (const Caso &caso : casos) {
        mensagens->pedidos.clear();
        TfmNovaDeclaracao dialogo(fachada, mensagens);
        // The CPF is valid and not yet stored, so the single message can only come from the name.
        Preencher(dialogo, CpfValido, caso.nome);
        dialogo.bOkClick();
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << caso.nome;
        EXPECT_EQ(mensagens->pedidos[0].titulo, caso.titulo) << caso.nome;
        EXPECT_EQ(dialogo.focusWidget(), dialogo.eNome()) << caso.nome;
    }
    EXPECT_TRUE(Guardadas().empty());
}

TEST_F(TfmNovaDeclaracaoTeclado, NovaDeclaracaoGuardadaComSeuModelo)
{
    ResponderFormulario(CpfValido, "JOSE DA SILVA");
    ResponderModelo(&TfrOpcaoDeclaracao::bSimplificada);
    std::optional<IdDeclaracao> criada = Criar();
    ASSERT_TRUE(criada);
    EXPECT_EQ(criada->GetIDDeclaracao(), CpfValido);
    EXPECT_EQ(criada->GetCPF(), CpfValido);
    EXPECT_EQ(criada->GetNome(), "JOSE DA SILVA");
    EXPECT_FALSE(criada->GetCompleta());
    EXPECT_FALSE(criada->GetGerada());
    EXPECT_EQ(criada->GetRetificadora(), 255);
    EXPECT_EQ(criada->GetRecibo(), "");
    EXPECT_TRUE(mensagens->pedidos.empty());

    // Read back through OutroPrograma rather than the `fachada` that created it, so the check does
    // not rest on the returned key alone.
    IdDeclaracaoPtr guardada
        = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(CpfValido);
    ASSERT_NE(guardada, nullptr);
    EXPECT_EQ(guardada->GetNome(), "JOSE DA SILVA");
    EXPECT_FALSE(guardada->GetCompleta());
    EXPECT_EQ(guardada->GetRetificadora(), 255);

    // A second CPF is needed, since one already declared would be refused; its check digits, 35,
    // are also correct.
    ResponderFormulario("11144477735", "MARIA DA SILVA");
    ResponderModelo(&TfrOpcaoDeclaracao::bCompleta);
    criada = Criar();
    ASSERT_TRUE(criada);
    EXPECT_TRUE(criada->GetCompleta());
    EXPECT_EQ(Guardadas().size(), 2u);
}

// Cancelling the model choice leaves the form open; cancelling the form creates nothing.
TEST_F(TfmNovaDeclaracaoTeclado, CancelarEmQualquerPontoNaoCriaNada)
{
    ResponderFormulario(CpfValido, "JOSE DA SILVA");
    ResponderModelo(&TfrOpcaoDeclaracao::bCancelar);
    // The form is answered a second time after the model choice is cancelled, and must still hold
    // the typed name.
    respostas.Quando<TfmNovaDeclaracao>([](TfmNovaDeclaracao &dialogo) {
        EXPECT_EQ(dialogo.eNome()->text().toStdString(), "JOSE DA SILVA");
        dialogo.bCancelar()->click();
    });
    EXPECT_FALSE(Criar());
    // No answer may be left over: otherwise the second form answer, with the expectation inside
    // it, would have been skipped unnoticed.
    EXPECT_EQ(respostas.Restantes(), 0u);

    // QDialog also calls reject for the Escape key, so this covers leaving without the cancel
    // button.
    respostas.Quando<TfmNovaDeclaracao>([](TfmNovaDeclaracao &dialogo) { dialogo.reject(); });
    EXPECT_FALSE(Criar());
    EXPECT_TRUE(Guardadas().empty());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The form and the model choice as a person sees them, kept as pictures beside the tests.
TEST_F(TfmNovaDeclaracaoTeclado, FormularioDesenhado)
{
    TfmNovaDeclaracao dialogo(fachada, mensagens);
    Preencher(dialogo, CpfValido, "JOSE DA SILVA");
    MostrarAtiva(dialogo);
    const QImage formulario = dialogo.grab().toImage();
    // `save` returns false when the picture cannot be written, which fails the test.
    EXPECT_TRUE(
        formulario.save(QString::fromStdString(teste::ArquivoDeSaida("nova_declaracao.png").string())));
    TfrOpcaoDeclaracao opcao;
    MostrarAtiva(opcao);
    const QImage escolha = opcao.grab().toImage();
    EXPECT_TRUE(escolha.save(QString::fromStdString(teste::ArquivoDeSaida("opcao_declaracao.png").string())));
    // Only the relation between the heights is fixed, so fonts and styles may change the exact
    // sizes.
    EXPECT_GT(escolha.height(), formulario.height());
}

} // namespace
} // namespace zirk::teste
