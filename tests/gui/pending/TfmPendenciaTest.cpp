#include "AmbienteJanela.h"
#include "FichaDeTeste.h"
#include "Teclado.h"
#include "common/model/ContribuinteEmOrdem.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace zirk::teste {
namespace {

// A stored declaration with nothing filled in: ten errors and one warning, all of the taxpayer's
// identification.
class TfmPendenciaTest : public JanelaAberta
{
protected:
    static constexpr const char *Identificacao = "Identificação do Contribuinte";

    static std::vector<std::string> Textos(const TPanelLink *lista)
    {
        std::vector<std::string> textos;
        for (const TLabelLink *linha : lista->Linhas())
            textos.push_back(linha->Texto().toStdString());
        return textos;
    }

    // The line of the issue of that field.
    static TLabelLink *LinhaDoCampo(const TPanelLink *lista, const std::string &campo)
    {
        for (TLabelLink *linha : lista->Linhas()) {
            if (linha->GetPendencia() && linha->GetPendencia()->Campo == campo)
                return linha;
        }
        return nullptr;
    }
};

TEST_F(TfmPendenciaTest, DeclaracaoVaziaComSeusErrosEAvisos)
{
    id = Guardar("11144477735", "ANA DE SOUZA", true);
    EXPECT_EQ(pendencias.VerificarPendencias(id), TfmPendencia::ComErros);
    EXPECT_EQ(LinhasDoLog().back(), "Verificando pendências de 11144477735");
    TfmPendencia *janelaPendencias = pendencias.JanelaAtual();
    ASSERT_NE(janelaPendencias, nullptr);
    EXPECT_FALSE(janelaPendencias->isVisible()) << "the check alone shows nothing";
    EXPECT_EQ(janelaPendencias->windowTitle().toStdString(), "Verificação de Pendências");
    EXPECT_EQ(janelaPendencias->lbNrErros->text(), "10");
    EXPECT_EQ(janelaPendencias->lbNrAvisos->text(), "1");
    EXPECT_EQ(janelaPendencias->PaNotificacao->text().toStdString(), TfmPendencia::ComoCorrigir);
    const TPanelLink *lista = janelaPendencias->Lista();
    ASSERT_EQ(lista->Linhas().size(), 12u) << "one heading, eleven issues";
    EXPECT_EQ(Textos(lista)[0], Identificacao);
    EXPECT_FALSE(lista->Linhas()[0]->Link());
    EXPECT_EQ(Textos(lista)[1], "Data de nascimento em branco.");
    EXPECT_EQ(LinhaDoCampo(lista, "Título Eleitoral")->IndiceImagem(), TPanelLink::ImagemAviso);
    EXPECT_EQ(LinhaDoCampo(lista, "CEP")->IndiceImagem(), TPanelLink::ImagemErro);
    EXPECT_EQ(janelaPendencias->findChild<QPushButton *>("BitBtnOK")->text(), "&OK");

    // Each check replaces the current window.
    pendencias.VerificarPendencias(id);
    EXPECT_NE(pendencias.JanelaAtual(), janelaPendencias);
}

// A declaration whose identification passes every rule has nothing to list.
TEST_F(TfmPendenciaTest, DeclaracaoEmOrdemSemPendencias)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    Contribuinte *contribuinte = fachada->Registro<CadastroContribuintes>(id).Recuperar();
    const std::unique_ptr<Contribuinte> emOrdem = ContribuinteEmOrdem();
    contribuinte->SetDataNascimento(emOrdem->GetDataNascimento());
    contribuinte->SetTituloEleitoral(emOrdem->GetTituloEleitoral());
    contribuinte->SetNaturezaOcupacao(emOrdem->GetNaturezaOcupacao());
    contribuinte->SetOcupacaoPrincipal(emOrdem->GetOcupacaoPrincipal());
    contribuinte->SetEndereco(std::make_unique<Endereco>(EnderecoEmSaoPaulo()));
    zirk::Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao->SetDeclaracaoConjunta(0);
    declaracao->SetMudancaEndereco(0);

    EXPECT_EQ(pendencias.VerificarPendencias(id), TfmPendencia::SemPendencias);
    TfmPendencia *janelaPendencias = pendencias.JanelaAtual();
    EXPECT_EQ(janelaPendencias->lbNrErros->text(), "0");
    EXPECT_EQ(janelaPendencias->lbNrAvisos->text(), "0");
    EXPECT_TRUE(janelaPendencias->PaNotificacao->isHidden());
    const TPanelLink *lista = janelaPendencias->Lista();
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_EQ(Textos(lista),
              (std::vector<std::string> {"", "", TfmPendencia::SemPendencia1, TfmPendencia::SemPendencia2}));
    EXPECT_EQ(lista->Linhas()[2]->y(), TPanelLink::TopoInicial) << "the empty lines take no height";
}

// The issues' lines clicked on the X server.
class TfmPendenciaTeclado : public TfmPendenciaTest
{
};

// The window stays open while an issue takes the main window to its sheet; a heading does nothing.
TEST_F(TfmPendenciaTeclado, CliqueNaPendenciaMostraSuaFicha)
{
    AbrirGravada();
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    janela->AcompanhamentoDePendencias().Verificar();
    TfmPendencia *janelaPendencias = janela->Pendencias().JanelaAtual();
    ASSERT_TRUE(janelaPendencias->isVisible());

    teclado::Clicar(janelaPendencias->Lista()->Linhas()[0]);
    EXPECT_EQ(Selecionado(), "Bens e Direitos") << "a heading";

    teclado::Clicar(LinhaDoCampo(janelaPendencias->Lista(), "CEP"));
    EXPECT_EQ(Selecionado(), Identificacao);
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), Identificacao);
    EXPECT_TRUE(janelaPendencias->isVisible());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A sheet that does not know the field says so through the window's handler.
TEST_F(TfmPendenciaTeclado, CampoQueAFichaNaoTrataChegaAoTratador)
{
    FichaRegistrada contribuinte(*catalogo, ClasseFicha::De<TFMContribuinte>());
    Iniciar(false, true);
    AbrirGravada();
    janela->Pendencias().VerificarPendencias(id);
    janela->Pendencias().MostrarPendencias(id, janela.get(), false);
    teclado::Clicar(LinhaDoCampo(janela->Pendencias().JanelaAtual()->Lista(), "CEP"));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Mensagem de exceção não tratada :\r--> O campo pendente especificado não foi tratado pela "
              "ficha: Identificação do Contribuinte.");
    EXPECT_TRUE(janela->Pendencias().JanelaAtual()->isVisible());
}

// With the preference on, the list shows under the current sheet and the window stays hidden; the
// next check replaces the list, and closing the declaration takes it away.
TEST_F(TfmPendenciaTest, ComPendenciaAbertaAListaFicaNoPainel)
{
    Iniciar(false, false, true);
    AbrirGravada();
    EXPECT_FALSE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
    janela->AcompanhamentoDePendencias().Verificar();
    EXPECT_TRUE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
    EXPECT_FALSE(janela->Pendencias().JanelaAtual()->isVisible());
    QPointer<TPanelLink> primeira = janela->Pendencias().ListaDoPainel();
    ASSERT_NE(primeira, nullptr);
    // The joint question, answered no as the identification showed, is none of them.
    EXPECT_EQ(primeira->Linhas().size(), 11u);
    EXPECT_EQ(primeira->parentWidget()->objectName(), "paPendencias");

    QTest::mouseClick(LinhaDoCampo(primeira, "UF"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Selecionado(), Identificacao);

    janela->AcompanhamentoDePendencias().Verificar();
    EXPECT_NE(janela->Pendencias().ListaDoPainel(), primeira);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull()) << "the replaced list goes";

    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_EQ(janela->Pendencias().ListaDoPainel(), nullptr);
}

// The pending-issue window belongs to the declaration it checked: closing that declaration, or
// opening another in its place, takes the window away, so that no click of it reaches the next one.
TEST_F(TfmPendenciaTest, FecharOuTrocarADeclaracaoLevaAJanelaDePendencias)
{
    // Stored before the window opens one: the store keeps the records of one declaration at a time.
    const IdDeclaracao outra = Guardar("12345678909", "OUTRO CONTRIBUINTE", false);
    AbrirGravada();
    for (const std::optional<IdDeclaracao> &seguinte :
         {std::optional<IdDeclaracao>(), std::optional(outra)}) {
        janela->AtivarDeclaracao(id);
        janela->AcompanhamentoDePendencias().Verificar();
        QPointer<TfmPendencia> janelaPendencias = janela->Pendencias().JanelaAtual();
        ASSERT_TRUE(janelaPendencias && janelaPendencias->isVisible());
        janela->AtivarDeclaracao(seguinte);
        EXPECT_EQ(janela->Pendencias().JanelaAtual(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(janelaPendencias.isNull()) << (seguinte ? "another declaration" : "closed");
    }
}

// While the panel shows a list, a change of focus checks again only on a sheet that has issues.
TEST_F(TfmPendenciaTest, MudancaDeFocoVerificaDeNovoSoOndeHaPendencias)
{
    Iniciar(false, false, true);
    AbrirGravada();
    janela->AcompanhamentoDePendencias().Verificar();
    const TPanelLink *primeira = janela->Pendencias().ListaDoPainel();
    janela->AcompanhamentoDePendencias().AoMudarFoco(janela->Navegacao().Arvore());
    EXPECT_EQ(LinhasDoLog().end()[-2], "tvTreeView");
    EXPECT_NE(janela->Pendencias().ListaDoPainel(), primeira) << "the identification has issues";

    janela->Navegacao().IrParaFicha("Bens e Direitos");
    const TPanelLink *segunda = janela->Pendencias().ListaDoPainel();
    janela->AcompanhamentoDePendencias().AoMudarFoco(janela->Navegacao().Arvore());
    EXPECT_EQ(janela->Pendencias().ListaDoPainel(), segunda);
}

TEST_F(TfmPendenciaTest, SemPendenciaAbertaAJanelaAparece)
{
    AbrirGravada();
    janela->AcompanhamentoDePendencias().Verificar();
    EXPECT_FALSE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
    EXPECT_EQ(janela->Pendencias().ListaDoPainel(), nullptr);
    EXPECT_TRUE(janela->Pendencias().JanelaAtual()->isVisible());
}

} // namespace
} // namespace zirk::teste
