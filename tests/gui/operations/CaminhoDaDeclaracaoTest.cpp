#include "AmbienteJanela.h"
#include "Teclado.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfmConfirmarExcluir.h"
#include "gui/operations/TfmNovaDeclaracao.h"
#include "gui/operations/TfrExcluir.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "gui/operations/TfrOpcaoDeclaracao.h"
#include "gui/pending/FmPendenciaU.h"

#include <QAction>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *Cpf = "11144477735";
constexpr const char *Identificacao = "Identificação do Contribuinte";

// The main window's commands on stored declarations, with their dialogs answered as a person would.
class CaminhoDaDeclaracaoTest : public JanelaAberta
{
protected:
    bool Habilitado(const char *nome) const { return Acao(nome)->isEnabled(); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> Pedidos()
    {
        std::vector<std::string> textos = Mensagens();
        mensagens->pedidos.clear();
        return textos;
    }
    void EscolherPrimeira()
    {
        respostas.Quando<TfmAbrirDeclaracao>([](TfmAbrirDeclaracao &dialogo) {
            dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
            dialogo.bOk()->click();
        });
    }
    void EsperarAberta() const
    {
        ASSERT_TRUE(janela->Sessao().Aberta());
        EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 111.444.777-35 - ANA DE SOUZA");
        EXPECT_EQ(janela->Navegacao().Arvore()->topLevelItem(0)->text(0).toStdString(),
                  "Declaração Completa");
        EXPECT_EQ(Selecionado(), Identificacao);
        EXPECT_TRUE(Habilitado("miFechar"));
        EXPECT_TRUE(Habilitado("tbtPendencias"));
    }
    void EsperarFechada() const
    {
        EXPECT_FALSE(janela->Sessao().Aberta());
        EXPECT_TRUE(janela->Regioes().EmFundoImagem());
        EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 ");
        EXPECT_FALSE(Habilitado("miFechar"));
    }
};

// The path clicks an issue's line on the X server.
class CaminhoDaDeclaracaoTeclado : public CaminhoDaDeclaracaoTest
{
};

TEST_F(CaminhoDaDeclaracaoTeclado, NovaVerificadaFechadaAbertaEExcluida)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    MostrarAtiva(*janela);
    EXPECT_TRUE(Habilitado("miNova"));
    for (const char *nome : {"miAbrir", "tbtAbrir", "miExcluir"})
        EXPECT_FALSE(Habilitado(nome)) << nome << " with nothing stored";

    // A new declaration: an invalid CPF is refused, a valid one of the complete model opens.
    // Last year's data is offered first; these declarations start empty.
    respostas.Quando<TfrImpExercAnterior>([](TfrImpExercAnterior &pergunta) { pergunta.bNao()->click(); });
    respostas.Quando<TfmNovaDeclaracao>([](TfmNovaDeclaracao &dialogo) {
        dialogo.eCPF()->setText("11144477736");
        dialogo.eNome()->setText("ANA DE SOUZA");
        dialogo.bOkClick();
        EXPECT_TRUE(dialogo.isVisible());
        dialogo.eCPF()->setText(Cpf);
        dialogo.bOk()->click();
    });
    respostas.Quando<TfrOpcaoDeclaracao>([](TfrOpcaoDeclaracao &opcao) { opcao.bCompleta()->click(); });
    Acao("miNova")->trigger();
    for (const std::string &recusa : Pedidos())
        EXPECT_EQ(recusa, "Número de inscrição no CPF inválido.");
    EsperarAberta();
    for (const char *nome : {"miAbrir", "tbtAbrir", "miExcluir"})
        EXPECT_TRUE(Habilitado(nome)) << nome << " with one stored";

    // The check lists the issues of the empty declaration; one of them leads to its sheet.
    janela->Navegacao().IrParaFicha("Imposto Pago");
    Acao("tbtPendencias")->trigger();
    TfmPendencia *pendencias = janela->Pendencias().JanelaAtual();
    ASSERT_TRUE(pendencias->isVisible());
    // The rectifying question too, left unanswered; not the joint one, which the sheet does not show and
    // answers no.
    EXPECT_EQ(pendencias->lbNrErros->text(), "10");
    EXPECT_EQ(pendencias->lbNrAvisos->text(), "1");
    EXPECT_EQ(pendencias->Lista()->Linhas()[0]->Texto().toStdString(), Identificacao);
    TLabelLink *cep = pendencias->Lista()->Linhas()[8];
    ASSERT_EQ(cep->GetPendencia()->Campo, "CEP");
    teclado::Clicar(cep);
    EXPECT_EQ(Selecionado(), Identificacao);
    pendencias->BitBtnOKClick();
    EXPECT_FALSE(pendencias->isVisible());

    // Opening while one is open closes it first, when the user agrees.
    mensagens->respostas = {ResultadoModal::Sim};
    EscolherPrimeira();
    Acao("miAbrir")->trigger();
    EXPECT_EQ(
        Pedidos(),
        std::vector<std::string> {"Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?"});
    EsperarAberta();

    Acao("miFechar")->trigger();
    EXPECT_TRUE(Pedidos().empty()) << "nothing to pay or refund";
    EsperarFechada();

    EscolherPrimeira();
    Acao("tbtAbrir")->trigger();
    EXPECT_TRUE(Pedidos().empty());
    EsperarAberta();

    // Deleting never deletes the open declaration under the window: No leaves everything as it was.
    mensagens->respostas = {ResultadoModal::Nao};
    Acao("miExcluir")->trigger();
    EXPECT_EQ(Pedidos(),
              std::vector<std::string> {
                  "Para excluir uma declaração, é necessário fechar a atual. Deseja fechar?"});
    EsperarAberta();
    EXPECT_TRUE(ambiente.Existe(Cpf));

    mensagens->respostas = {ResultadoModal::Sim};
    respostas.Quando<TfrExcluir>([](TfrExcluir &dialogo) {
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
        dialogo.bOk()->click();
    });
    respostas.Quando<TfmConfirmarExcluir>(
        [](TfmConfirmarExcluir &confirmacao) { confirmacao.done(TfmConfirmarExcluir::Sim); });
    Acao("miExcluir")->trigger();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EsperarFechada();
    EXPECT_FALSE(ambiente.Existe(Cpf));
    EXPECT_EQ(janela->Pendencias().JanelaAtual(), nullptr) << "its issues could open it again";
    for (const char *nome : {"miAbrir", "tbtAbrir", "miExcluir"})
        EXPECT_FALSE(Habilitado(nome)) << nome << " with nothing stored again";
}

// Cancelling the new-declaration form leaves the window without a declaration; No to the closing
// question leaves the open one and shows no form.
TEST_F(CaminhoDaDeclaracaoTest, NovaCanceladaOuRecusada)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    // Last year's data is offered first; these declarations start empty.
    respostas.Quando<TfrImpExercAnterior>([](TfrImpExercAnterior &pergunta) { pergunta.bNao()->click(); });
    respostas.Quando<TfmNovaDeclaracao>([](TfmNovaDeclaracao &dialogo) { dialogo.bCancelar()->click(); });
    Acao("tbtNova")->trigger();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_FALSE(janela->Sessao().Aberta());

    janela->AtivarDeclaracao(Guardar(Cpf, "ANA DE SOUZA", true));
    mensagens->respostas = {ResultadoModal::Nao};
    Acao("miNova")->trigger();
    EXPECT_EQ(Pedidos(),
              std::vector<std::string> {
                  "Para criar uma nova declaração, é necessário fechar a atual. Deseja fechar?"});
    EXPECT_TRUE(janela->Sessao().Aberta());
}

} // namespace
} // namespace zirk::teste
