#include "AmbienteJanela.h"
#include "FichaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "store/core/ERepositorioXMLError.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// Panels, menus, buttons and caption of the main window with a declaration open and without.
class EstadoJanelaTest : public JanelaAberta
{
protected:
    bool Preenchimento() const { return janela->Barras().menuPreenchimento->menuAction()->isVisible(); }
    bool Habilitados(std::initializer_list<const char *> nomes) const
    {
        bool todos = true;
        for (const char *nome : nomes)
            todos = todos && Acao(nome)->isEnabled();
        return todos;
    }

    void EsperarSemDeclaracao() const
    {
        EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 ");
        EXPECT_TRUE(janela->Regioes().EmFundoImagem());
        EXPECT_FALSE(Preenchimento());
        EXPECT_FALSE(janela->Barras().menuFichas->menuAction()->isVisible());
        EXPECT_TRUE(janela->Barras().menuFichas->actions().isEmpty());
        EXPECT_TRUE(janela->Regioes().TituloMostrado().isEmpty());
        for (const char *nome : {"tbtFechar", "miFechar", "tbtPendencias", "miPendencias", "tbAnterior",
                                 "tbProximo", "tbTreeView", "miMostrarTreeView"})
            EXPECT_FALSE(Acao(nome)->isEnabled()) << nome;
    }
};

TEST_F(EstadoJanelaTest, SemDeclaracaoEComCadaModelo)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    EsperarSemDeclaracao();

    struct Caso
    {
        bool completa;
        const char *conversao;
    };
    for (const Caso caso : {Caso {true, "Con&verter Declaração para Simplificada"},
                            Caso {false, "Con&verter Declaração  para Completa"}}) {
        janela->AtivarDeclaracao(Declaracao(caso.completa));
        EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 123.456.789-09 - CONTRIBUINTE DE TESTE");
        EXPECT_FALSE(janela->Regioes().EmFundoImagem());
        EXPECT_TRUE(Preenchimento());
        EXPECT_TRUE(Habilitados({"tbtFechar", "miFechar", "tbtPendencias", "miPendencias", "tbProximo",
                                 "tbTreeView", "miMostrarTreeView"}));
        EXPECT_FALSE(Acao("tbAnterior")->isEnabled()) << "on the first sheet";
        EXPECT_EQ(Acao("miConverter")->text().toStdString(), caso.conversao);
        EXPECT_EQ(Acao("miCompleta")->isVisible(), caso.completa);
        EXPECT_EQ(Acao("miSimplificada")->isVisible(), !caso.completa);
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), "Identificação do Contribuinte");
        EXPECT_TRUE(janela->AcompanhamentoDePendencias().ObservandoFoco());

        janela->AtivarDeclaracao(std::nullopt);
        EsperarSemDeclaracao();
        EXPECT_FALSE(janela->AcompanhamentoDePendencias().ObservandoFoco());
    }
    const std::vector<std::string> log = LinhasDoLog();
    for (const char *linha : {"Abrindo declaração 123.456.789-09", "Fechando declaração 123.456.789-09"})
        EXPECT_EQ(std::count(log.begin(), log.end(), linha), 2) << linha;
}

// A data folder that takes no write (read-only or full) and holds no index: the window starts with
// its declarations, listed from their own files, says once why nothing will be saved, and the commands
// over stored declarations stay enabled. A data folder that is a file: the window starts without
// declarations and says why, and its closing runs without a store; its commands over stored
// declarations stay enabled too, each trying the store again when asked.
TEST_F(EstadoJanelaTest, PastaDeDadosSemGravacaoAbreAJanela)
{
    struct Caso
    {
        std::string dados;
        bool semGravacao;
        std::string mensagem; // how the one message begins
    };
    const Caso casos[] = {
        {ambiente.DirDados(), true, "O índice das declarações ("},
        {(pasta / "arquivo").string() + "/", false,
         "Repositório XML - Erro salvando o arquivo de Identificação de Declarações! ("},
    };
    for (const Caso &caso : casos) {
        pasta.Escrever("arquivo", "");
        Guardar("11144477735", "ANA DE SOUZA");
        ambiente.Apagar("declaracoes.xml");
        pasta.Escrever(TIni::NomeArquivo, "[DirDados]\r\nDir=" + caso.dados + "\r\n");
        ambiente.SimularFalha([&](const std::string &, GravacaoSegura::Etapa) { return caso.semGravacao; });
        mensagens->pedidos.clear();
        // The window makes the program's facade itself, over the folder of the settings.
        janela = std::make_unique<TFMPrincipal>(ServicosDoPrograma(TIni(pasta.Texto(), ambiente.Disco())));
        janela->FormActivate();
        EsperarSemDeclaracao();
        for (const char *nome : {"miAbrir", "miExcluir", "tbtAbrir"})
            EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
        ASSERT_EQ(Mensagens().size(), 1u) << caso.dados;
        EXPECT_EQ(Mensagens()[0].rfind(caso.mensagem, 0), 0u) << Mensagens()[0];
        janela->close();
        janela.reset();
        ambiente.SimularFalha(nullptr);
    }
}

// Another program keeps the index's lock as the program starts (stopped halfway through a change of
// the index): the window comes without its store and says why, once; "Abrir..." and "Nova" stay
// enabled, and asked while the lock is still held they say why again. Once that program lets the lock
// go, "Abrir..." lists the stored declarations and opens the one chosen, and the window works on its
// store from then on.
TEST_F(EstadoJanelaTest, InicioComOIndiceTravadoAbreDepois)
{
    Guardar("11144477735", "ANA DE SOUZA");
    pasta.Escrever(TIni::NomeArquivo,
                   "[DirDados]\r\nDir=" + ambiente.DirDados()
                       + "\r\n[DirTabBases]\r\nDir=" ZIRK_SOURCE_DIR "/data/tables/\r\n");
    // The stopped program's lock, and a wait that runs out at once, as if its bound had passed.
    const int parado = ::open(ambiente.DirDados().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(parado, LOCK_EX), 0);
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Espera;
    });
    const std::string bloqueado
        = FormatadorMensagem::Formatar(
              mensagens::xml::IndiceBloqueado,
              {ambiente.DirDados() + "declaracoes.xml", static_cast<int>(GravacaoSegura::PrazoTrava.count())})
        + " " + mensagens::xml::TenteDeNovoComOIndice;
    mensagens->pedidos.clear();
    janela = std::make_unique<TFMPrincipal>(ServicosDoPrograma(TIni(pasta.Texto(), ambiente.Disco())));
    janela->FormActivate();
    EXPECT_EQ(Mensagens(), std::vector<std::string> {bloqueado});
    for (const char *nome : {"miAbrir", "tbtAbrir", "miNova", "tbtNova"})
        EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
    Acao("miAbrir")->trigger();
    EXPECT_EQ(Mensagens(), (std::vector<std::string> {bloqueado, bloqueado}));
    EXPECT_FALSE(janela->Sessao().Aberta());

    ::close(parado);
    ambiente.SimularFalha(nullptr);
    respostas.Quando<TfmAbrirDeclaracao>([](TfmAbrirDeclaracao &dialogo) {
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
        dialogo.bOk()->click();
    });
    Acao("miAbrir")->trigger();
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_TRUE(janela->Sessao().Aberta());
    EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 111.444.777-35 - ANA DE SOUZA");
    EXPECT_EQ(Mensagens().size(), 2u);
    janela->AtivarDeclaracao(std::nullopt);
    janela->FormActivate();
    EXPECT_TRUE(Acao("miAbrir")->isEnabled());
}

// A sheet that cannot load.
class FichaQueFalha : public TFrameGenerico
{
public:
    using TFrameGenerico::TFrameGenerico;
    void Carregar(const IdDeclaracao &) override { throw Exception("sem dados"); }
    void Salvar() override { }
};

// A failure while the first sheet loads reaches the caller with the normal cursor back.
TEST_F(EstadoJanelaTest, FalhaAoAbrirDevolveOCursor)
{
    catalogo->Registrar(ClasseFicha::De<TFMContribuinte>(), [](const ContextoFicha &contexto) {
        return std::make_shared<FichaQueFalha>(contexto);
    });
    janela = std::make_unique<TFMPrincipal>(Servicos());
    EXPECT_THROW(janela->AtivarDeclaracao(Declaracao(true)), Exception);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    catalogo->Registrar(ClasseFicha::De<TFMContribuinte>(), nullptr);
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Closing makes the store forget the declaration: what was never saved is gone when it is read again.
TEST_F(EstadoJanelaTest, FecharEsqueceOQueNaoFoiGravado)
{
    const IdDeclaracao id = Guardar("11144477735", "ANA DE SOUZA", true);
    janela = std::make_unique<TFMPrincipal>(Servicos());
    // Shown once, the identification has stored the joint answer its sheet gives: nothing else is to save.
    janela->AtivarDeclaracao(id);
    janela->AtivarDeclaracao(std::nullopt);
    janela->AtivarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetMudancaEndereco(1);
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetMudancaEndereco(),
              zirk::Declaracao::SemResposta);
}

// Each activation of the window refreshes the sheet shown and the commands that need stored
// declarations; leaving the program closes the declaration without the close command's questions.
TEST_F(EstadoJanelaTest, AtivacaoAtualizaESairFechaSemPerguntar)
{
    struct FichaQueAtualiza : FichaDeTeste
    {
        using FichaDeTeste::FichaDeTeste;
        void Atualizar() override { chamadas.push_back("Atualizar"); }
    };
    catalogo->Registrar(ClasseFicha::De<TfmBens>(), [](const ContextoFicha &contexto) {
        return std::make_shared<FichaQueAtualiza>(contexto);
    });
    struct Desfazer
    {
        CatalogoFichas &catalogo;
        ~Desfazer() { catalogo.Registrar(ClasseFicha::De<TfmBens>(), nullptr); }
    } desfazer {*catalogo};
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->AtivarDeclaracao(Guardar("11144477735", "ANA DE SOUZA"));
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    auto *ficha = dynamic_cast<FichaDeTeste *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_FALSE(Acao("miAbrir")->isEnabled()) << "listed when the window was made, before the store";
    janela->FormActivate();
    EXPECT_EQ(ficha->chamadas.back(), "Atualizar");
    EXPECT_TRUE(Acao("miAbrir")->isEnabled());

    ficha->SetModificado(true);
    janela->close();
    EXPECT_FALSE(janela->Sessao().Aberta());
    EXPECT_EQ(ficha->salvos.size(), 1u) << "the sheet saves its edits";
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The captions and visibility this edition fixes once, at creation, and the marks read from the
// preferences.
TEST_F(EstadoJanelaTest, MenusDoExercicioEMarcasDasPreferencias)
{
    Iniciar(true, false, true);
    janela = std::make_unique<TFMPrincipal>(Servicos());
    EXPECT_EQ(Acao("miImportarExercAnterior")->text().toStdString(), "Importar Dados da Declaração de 2006");
    EXPECT_EQ(Acao("miSobre")->text().toStdString(), "Sobre o ZIRK 2007");
    EXPECT_FALSE(Acao("mi80Anos")->isVisible());
    EXPECT_EQ(Acao("tbBusca"), nullptr) << "the keyword search has no help file to search";
    EXPECT_FALSE(Acao("tb80Anos")->isVisible());
    EXPECT_TRUE(Acao("miMostrarPendencias")->isChecked());
    EXPECT_FALSE(Acao("miMostrarPendencias")->isVisible());
    EXPECT_TRUE(Acao("miMostrarInformaesdeAcessibilidade")->isChecked());
    EXPECT_FALSE(Acao("miMostrarAnimacaoAbertura")->isChecked());
    EXPECT_FALSE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
}

// A small screen or large fonts hide the tree and say how to set the screen up.
TEST_F(EstadoJanelaTest, TelaPequenaOuFontesGrandes)
{
    struct Caso
    {
        QSize tela;
        double dpi;
        bool aviso;
        bool maximizada;
    };
    const Caso casos[] = {
        {{1024, 768}, 96, false, false}, {{800, 600}, 96, false, true}, {{640, 480}, 96, true, true},
        {{1024, 768}, 120, true, true},  {{1024, 599}, 96, true, true},
    };
    for (const Caso &caso : casos) {
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->setWindowState(Qt::WindowNoState); // as the test platform's screen left it
        mensagens->pedidos.clear();
        janela->AjustarATela(caso.tela, caso.dpi);
        EXPECT_EQ(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore), !caso.aviso)
            << caso.tela.width() << " " << caso.dpi;
        EXPECT_EQ(janela->isMaximized() || janela->windowState().testFlag(Qt::WindowMaximized),
                  caso.maximizada)
            << caso.tela.width() << " " << caso.dpi;
        ASSERT_EQ(mensagens->pedidos.size(), caso.aviso ? 1u : 0u) << caso.tela.width() << " " << caso.dpi;
        if (!caso.aviso)
            continue;
        const PedidoMensagem &aviso = mensagens->pedidos[0];
        EXPECT_EQ(aviso.titulo, "ZIRK 2007");
        EXPECT_EQ(aviso.contextoAjuda, 15505);
        EXPECT_EQ(aviso.botoes, BotaoOk | BotaoAjuda);
        EXPECT_EQ(aviso.texto.rfind("Para utilizar o programa ZIRK 2007, é aconselhável", 0), 0u);
        EXPECT_NE(aviso.texto.find("preencher a declaração de ZIRK 2007 com monitor 640 x 480 pixels"),
                  std::string::npos);
    }
}

} // namespace
} // namespace zirk::teste
