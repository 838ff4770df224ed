/*
 * Drives the notices and dialogs reached mostly from the help menu, and checks their texts, links
 * and ways of closing. Since a modal window blocks the call that opens it, a test first registers
 * with respostas what to do when a window of that type appears, and then triggers the command. The
 * web opener is replaced by one that records addresses, so nothing leaves the test. The last tests
 * step the scrolling credits and the picture's animation by hand, without waiting for a timer, and
 * save some windows as images.
 */
#include "AmbienteJanela.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/SaidaDeTeste.h"
#include "gui/common/AberturaEnderecos.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/notices/AnimacaoSobre.h"
#include "gui/notices/AvisoComLink.h"
#include "gui/notices/AvisosPrograma.h"
#include "gui/notices/TfmAvisoTeste.h"
#include "gui/notices/TfmMostraQuadroAberturaFicha.h"
#include "gui/notices/TfmSobre.h"
#include "gui/operations/TfrGravarQuadro_28_2.h"
#include "gui/operations/TfrQuadro12_16.h"
#include "gui/operations/TfrTransmitirDeclaracao.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zirk::teste {
namespace {

// The help menu's notices and windows, reached through the main window's commands. Web pages are
// opened by an opener that only takes note.
class AvisosTest : public JanelaAberta
{
protected:
    // Replaces the opener first and builds the window afterwards, so that the commands of this
    // window use the recording one.
    AvisosTest()
    {
        // The lambda holds this fixture and writes to abertos, so the opener must not be called
        // after the fixture is gone.
        escolhedores.enderecos = AberturaEnderecos([this](const QUrl &endereco) {
            abertos.push_back(endereco.toString().toStdString());
            // Reports the page as opened, which is what Abrir then returns for an address it
            // accepts.
            return true;
        });
        janela = std::make_unique<TFMPrincipal>(Servicos());
    }

    // Addresses that reached the opener, in order; tests with several cases clear it at the start
    // of each.
    std::vector<std::string> abertos;
};

// One command and what it must bring up: comando and link are object names used for looking things
// up, the other fields are values expected of the notice.
struct CasoAviso
{
    const char *comando;
    const char *janela;
    const char *legenda;
    const char *titulo; // nullptr: the notice has none
    const char *link;
    const char *endereco;
    const char *botao;
};

TEST_F(AvisosTest, CadaAvisoModalAbreSeuEnderecoEFechaComOBotao)
{
    // The first two rows differ only in the command, because the menu item and the toolbar button
    // must lead to the same notice.
    const CasoAviso casos[] = {
        {"miMurbinho", "TFmMurbinho", "ZIRK 2007", "Murbinho", "LabLink", "http://www.dvn.gov.br/murbinho",
         "&Fechar"},
        {"tbMurbinho", "TFmMurbinho", "ZIRK 2007", "Murbinho", "LabLink", "http://www.dvn.gov.br/murbinho",
         "&Fechar"},
        {"mi80Anos", "TFm80Anos", "ZIRK 2007", "80 anos de Imposto de Renda no Brasil", "LabLink",
         "http://www.dvn.gov.br/80anos", "&Fechar"},
    };
    for (const CasoAviso &caso : casos) {
        SCOPED_TRACE(caso.comando);
        abertos.clear();
        bool visto = false;
        // Registered before the trigger below, which does not return until the notice has been
        // closed from inside this lambda.
        respostas.Quando<AvisoComLink>([&](AvisoComLink &aviso) {
            visto = true;
            EXPECT_EQ(aviso.objectName().toStdString(), caso.janela);
            EXPECT_EQ(aviso.windowTitle().toStdString(), caso.legenda);
            EXPECT_EQ(aviso.findChild<QLabel *>("lTitulo")->text().toStdString(), caso.titulo);
            QLabel *link = aviso.findChild<QLabel *>(caso.link);
            ASSERT_NE(link, nullptr);
            // Emits the label's signal directly, so the test does not depend on where the link is
            // drawn.
            emit link->linkActivated(aviso.Endereco().toString());
            // Opening the page leaves the notice open until its button.
            EXPECT_TRUE(aviso.isVisible());
            EXPECT_EQ(aviso.Fechar()->text().toStdString(), caso.botao);
            aviso.Fechar()->click();
        });
        // A hidden command still runs when triggered: the 80-years notice is hidden in this edition.
        Acao(caso.comando)->trigger();
        // The checks inside the lambda count for nothing if it never ran, so the flag proves that
        // the notice did appear.
        EXPECT_TRUE(visto);
        EXPECT_EQ(abertos, std::vector<std::string> {caso.endereco});
        EXPECT_EQ(respostas.Restantes(), 0u);
    }
    EXPECT_FALSE(Acao("mi80Anos")->isVisible());
}

TEST_F(AvisosTest, FaltaDoProgramaDeTransmissaoSemTitulo)
{
    respostas.Quando<AvisoComLink>([&](AvisoComLink &aviso) {
        EXPECT_EQ(aviso.objectName().toStdString(), "TFmNaoExisteVelixa");
        EXPECT_EQ(aviso.windowTitle().toStdString(), "Transmissão via internet");
        // The title label must not exist at all, rather than exist without text.
        EXPECT_EQ(aviso.findChild<QLabel *>("lTitulo"), nullptr);
        EXPECT_NE(aviso.findChild<QLabel *>("lTexto")->text().indexOf("Velixamar"), -1);
        // The signal carries no address here, so the one recorded below has to come from the
        // notice itself.
        emit aviso.findChild<QLabel *>("Label3")->linkActivated(QString());
        aviso.Fechar()->click();
    });
    frNaoExisteVelixa::MostrarNaoExisteVelixa(janela.get(), escolhedores.enderecos);
    EXPECT_EQ(abertos, std::vector<std::string> {"http://www.dvn.gov.br"});
}

// The help of both transmission dialogs tells what a digital certificate is, with its link after
// the words that lead to it; the question it was asked from stays open.
TEST_F(AvisosTest, AjudaDaTransmissaoExplicaOCertificado)
{
    TfrQuadro12_16 pergunta("GRAVADAS", escolhedores.enderecos);
    EXPECT_EQ(pergunta.windowTitle().toStdString(), "Confirmação");
    TfrTransmitirDeclaracao transmissao(fachada, configuracao, mensagens, {}, nullptr, escolhedores);
    // The two dialogs have separate help buttons that must open the same notice, so one loop
    // checks both.
    for (QPushButton *ajuda : {pergunta.bAjuda(), transmissao.BitBtn1()}) {
        SCOPED_TRACE(ajuda->window()->objectName().toStdString());
        abertos.clear();
        EXPECT_EQ(ajuda->text().toStdString(), "&Ajuda");
        bool visto = false;
        respostas.Quando<AvisoComLink>([&](AvisoComLink &aviso) {
            visto = true;
            EXPECT_EQ(aviso.objectName().toStdString(), "TfrAjudaTransmissao");
            EXPECT_EQ(aviso.windowTitle().toStdString(), "Ajuda");
            EXPECT_TRUE(aviso.windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(aviso.findChild<QLabel *>("lTitulo")->text().toStdString(), "Certificação digital");
            QLabel *link = aviso.findChild<QLabel *>("lbLink");
            ASSERT_NE(link, nullptr);
            // Only the start and the end of the text are compared; what lies inside the anchor tag
            // is left free.
            EXPECT_TRUE(link->text().startsWith("Para mais informações, clique <a "));
            EXPECT_TRUE(link->text().endsWith(">aqui.</a>"));
            emit link->linkActivated(aviso.Endereco().toString());
            EXPECT_EQ(aviso.Fechar()->text().toStdString(), "Ok");
            aviso.Fechar()->click();
        });
        ajuda->click();
        EXPECT_TRUE(visto);
        EXPECT_EQ(abertos, std::vector<std::string> {"http://www.dvn.gov.br/certificado"});
        EXPECT_EQ(respostas.Restantes(), 0u);
    }
    // The result is still 0, not Accepted (1), so asking for help did not answer the question.
    EXPECT_EQ(pergunta.result(), 0);
}

// The memorial is one window for the run: asked for again it is the same, its link closes it, and it
// comes back when asked for after that.
TEST_F(AvisosTest, MemoriaUmaJanelaQueOLinkFecha)
{
    Acao("MemriadaReceitaFederaldoBrasil1")->trigger();
    auto *memoria = qobject_cast<AvisoComLink *>(QApplication::activeModalWidget());
    EXPECT_EQ(memoria, nullptr); // it does not wait
    // Asking again is also the way to get hold of the window that the command above opened.
    memoria = FrPrincipalMemoria::MostrarMemoria(janela.get(), escolhedores.enderecos);
    ASSERT_NE(memoria, nullptr);
    EXPECT_TRUE(memoria->isVisible());
    EXPECT_FALSE(memoria->isModal());
    EXPECT_EQ(memoria->windowTitle().toStdString(), "ZIRK2007");
    EXPECT_EQ(memoria->width(), 476);
    Acao("tbMemoria")->trigger();
    // After three requests the main window still has one such child, so the later two did not
    // build another.
    EXPECT_EQ(janela->findChildren<AvisoComLink *>().size(), 1);
    emit memoria->findChild<QLabel *>("Label2")->linkActivated(QString());
    EXPECT_EQ(abertos, std::vector<std::string> {"http://www.dvn.gov.br/memoria"});
    EXPECT_FALSE(memoria->isVisible());
    // The same pointer comes back, so the link had only hidden the window and not destroyed it.
    EXPECT_EQ(FrPrincipalMemoria::MostrarMemoria(janela.get(), escolhedores.enderecos), memoria);
    EXPECT_TRUE(memoria->isVisible());
    memoria->Fechar()->click();
    EXPECT_FALSE(memoria->isVisible());
}

TEST_F(AvisosTest, TutorialSemFlashAvisaEAbreNada)
{
    Acao("miTutorial")->trigger();
    Acao("tbTutorial")->trigger();
    const std::string aviso = "O tutorial do ZIRK2003 requer o Macromedia Flash Player 6 ou superior. Esse "
                              "programa pode ser obtido gratuitamente na Internet.";
    // One message for each of the two commands, with the same text, and no page opened in its
    // place.
    EXPECT_EQ(Mensagens(), (std::vector<std::string> {aviso, aviso}));
    EXPECT_TRUE(abertos.empty());
}

TEST_F(AvisosTest, SoEnderecosDaWebSaoAbertos)
{
    // Other schemes are refused before the opener is called: the result is false and, at the end,
    // only the https address has been recorded.
    EXPECT_FALSE(escolhedores.enderecos.Abrir(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(escolhedores.enderecos.Abrir(QUrl("javascript:alert(1)")));
    EXPECT_TRUE(escolhedores.enderecos.Abrir(QUrl("https://www.dvn.gov.br")));
    EXPECT_EQ(abertos, std::vector<std::string> {"https://www.dvn.gov.br"});
}

// The answer is stored at once and the menu item's mark is read back from the file; Escape is No.
TEST_F(AvisosTest, QuadroDeAberturaGravaAPreferenciaEMarcaOItem)
{
    QAction *item = Acao("miMostrarQuadroAberturaFicha");
    struct Caso
    {
        bool sim;
        bool esperado;
    };
    // No comes before Yes, so the preference is left on and the Escape case after the loop has
    // something to turn off.
    for (const Caso caso : {Caso {false, false}, Caso {true, true}}) {
        item->trigger();
        // Held in a QPointer so that the dialog's destruction can be seen after the click.
        QPointer<TfmMostraQuadroAberturaFicha> quadro = TfmMostraQuadroAberturaFicha::Compartilhada(*janela);
        ASSERT_TRUE(quadro);
        EXPECT_TRUE(quadro->isVisible());
        EXPECT_EQ(quadro->windowTitle().toStdString(), "Informação");
        (caso.sim ? quadro->bSim() : quadro->bNao())->click();
        // A deletion asked for with deleteLater waits for the event loop, which is not running
        // here, so the pending deletions of all objects are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(quadro) << "freed when closed";
        EXPECT_EQ(configuracao.GetMostraTelasMensagens(), caso.esperado);
        EXPECT_EQ(item->isChecked(), caso.esperado);
        // Reads the file itself, since the value in memory would not show that it was written: No
        // must leave "MostraTelasMensagens=0" there and Yes "MostraTelasMensagens=1".
        EXPECT_NE(
            pasta.Ler(TIni::NomeArquivo).find(std::string("MostraTelasMensagens=") + (caso.sim ? "1" : "0")),
            std::string::npos);
    }
    item->trigger();
    // Pressing Escape in a QDialog calls reject(), so this stands for the key.
    TfmMostraQuadroAberturaFicha::Compartilhada(*janela)->reject();
    EXPECT_FALSE(configuracao.GetMostraTelasMensagens());
    EXPECT_FALSE(item->isChecked());
}

TEST_F(AvisosTest, PreferenciasDoMenuAlternamEGravam)
{
    for (const char *nome : {"miMostrarInformaesdeAcessibilidade", "miMostrarAnimacaoAbertura"}) {
        SCOPED_TRACE(nome);
        QAction *item = Acao(nome);
        // The starting mark is taken as found, so the test holds for either default; two triggers
        // must bring it back.
        const bool antes = item->isChecked();
        item->trigger();
        EXPECT_EQ(item->isChecked(), !antes);
        item->trigger();
        EXPECT_EQ(item->isChecked(), antes);
    }
    // A third trigger leaves the mark changed, so the stored preference is compared after a change
    // and not in its first state.
    Acao("miMostrarInformaesdeAcessibilidade")->trigger();
    EXPECT_EQ(configuracao.GetMostraAcessibilidade(),
              Acao("miMostrarInformaesdeAcessibilidade")->isChecked());
}

// The notices closed by keys pressed on the X server, among their other ways.
class AvisosTeclado : public AvisosTest
{
};

// The opening notice comes before the main window while its preference is on, with its links, the
// text a screen reader announces first, and its close after twenty seconds; each way of closing it
// lets the window start, and only the novelties link asks for the tutorial.
TEST_F(AvisosTeclado, AberturaMostradaComAPreferenciaEFechadaDeCadaJeito)
{
    const std::string tutorial
        = "O tutorial do ZIRK2003 requer o Macromedia Flash Player 6 ou superior. Esse "
          "programa pode ser obtido gratuitamente na Internet.";
    struct Caso
    {
        const char *jeito;
        // Closes the notice in one particular way; called last in the answer, once the checks that
        // need it open are done.
        std::function<void(TfmAvisoTeste &)> fechar;
        bool pedeTutorial;
    };
    // The "tempo" case restarts the timer at 0 ms, so it fires as soon as events run again and the
    // test need not wait for the full time.
    const Caso casos[] = {
        {"tempo", [](TfmAvisoTeste &aviso) { aviso.Timer1()->start(0); }, false},
        {"Esc", [](TfmAvisoTeste &) { teclado::Esc(); }, false},
        {"Enter", [](TfmAvisoTeste &) { teclado::Enter(); }, false},
        {"Fechar Animação", [](TfmAvisoTeste &aviso) { teclado::Clicar(aviso.paFechar()); }, false},
        {"novidades", [](TfmAvisoTeste &aviso) { teclado::Clicar(aviso.panLinkNovidades()); }, true},
    };
    // Must be set before the window is built, because the notice comes up during that
    // construction.
    configuracao.SetMostraAnimacaoAbertura(true);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.jeito);
        // Destroys the window of the previous case first, so that each case goes through a whole
        // start.
        janela.reset();
        Mensagens();
        bool visto = false;
        respostas.Quando<TfmAvisoTeste>([&](TfmAvisoTeste &aviso) {
            visto = true;
            EXPECT_EQ(aviso.size(), QSize(594, 430));
            EXPECT_TRUE(aviso.windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_TRUE(aviso.windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(aviso.panLinkNovidades()->text().toStdString(), "Principais novidades no ZIRK 2007");
            EXPECT_EQ(aviso.paFechar()->text().toStdString(), "Fechar Animação");
            EXPECT_EQ(aviso.btFecharAnimacao()->text().toStdString(), "&Fechar animação");
            // Both widgets lie outside the notice's rectangle but still exist, which keeps them
            // within reach of the keyboard and of a screen reader.
            EXPECT_FALSE(aviso.rect().intersects(aviso.btFecharAnimacao()->geometry())) << "out of sight";
            EXPECT_FALSE(aviso.rect().intersects(aviso.mmAcessibilidade()->geometry())) << "out of sight";
            EXPECT_EQ(QApplication::focusWidget(), aviso.mmAcessibilidade()) << "first in the tab order";
            EXPECT_TRUE(aviso.mmAcessibilidade()->isReadOnly());
            EXPECT_EQ(aviso.mmAcessibilidade()->toPlainText().toStdString(),
                      "Acesse o menu \nInformações sobre \nacessibilidade com as \nteclas de atalho ALT A  \n"
                      "A\npara obter instruções \nsobre o uso deste \nprograma por \npessoas cegas");
            EXPECT_TRUE(aviso.Timer1()->isActive());
            EXPECT_TRUE(aviso.Timer1()->isSingleShot());
            // Twenty seconds in milliseconds. It is read before the closing step, which in the
            // "tempo" case changes the interval to 0.
            EXPECT_EQ(aviso.Timer1()->interval(), 20000);
            // The same file name is used for all cases, so the picture kept is that of the last
            // one.
            EXPECT_TRUE(
                aviso.grab().toImage().save(QString::fromStdString(ArquivoDeSaida("abertura.png").string())));
            caso.fechar(aviso);
        });
        // Returns only after the notice has been closed, which is why the checks can follow at
        // once.
        janela = std::make_unique<TFMPrincipal>(Servicos());
        EXPECT_TRUE(visto);
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_FALSE(QApplication::activeModalWidget()) << "the notice was closed, not left to the test";
        EXPECT_EQ(Mensagens(),
                  caso.pedeTutorial ? std::vector<std::string> {tutorial} : std::vector<std::string> {});
    }
}

// Without the preference the main window starts alone: an opening notice would be left without an
// answer and fail the test.
TEST_F(AvisosTest, AberturaSemAPreferenciaNaoAparece)
{
    configuracao.SetMostraAnimacaoAbertura(false);
    bool visto = false;
    // Registered although no notice is expected: if one came, it would be closed and visto would
    // tell, instead of the start waiting for an answer.
    respostas.Quando<TfmAvisoTeste>([&](TfmAvisoTeste &aviso) {
        visto = true;
        aviso.reject();
    });
    janela = std::make_unique<TFMPrincipal>(Servicos());
    EXPECT_FALSE(visto);
    // Drops the answer that was rightly left unused.
    respostas.Esquecer();
}

// One dialog serves the run: it starts on the current data and keeps the last choice.
TEST_F(AvisosTest, TipoDaCopiaDeSegurancaComecaPelosDadosAtuais)
{
    TfrGravarQuadro_28_2 quadro(janela.get());
    EXPECT_TRUE(quadro.rbCopiaDadosAtuais()->isChecked());
    EXPECT_EQ(quadro.rbCopiaTransmitida()->text().toStdString(),
              "Cópia da última declaração transmitida e do recibo de entrega");
    respostas.Quando<TfrGravarQuadro_28_2>([](TfrGravarQuadro_28_2 &dialogo) {
        dialogo.rbCopiaTransmitida()->setChecked(true);
        dialogo.Botoes()->Confirmar()->click();
    });
    // The choice comes back as an optional, so that cancelling, checked below, can be told from
    // either kind of copy.
    EXPECT_EQ(quadro.Escolher(), GravacaoCopia::Modo::UltimaTransmitida);
    EXPECT_FALSE(quadro.rbCopiaDadosAtuais()->isChecked());
    respostas.Quando<TfrGravarQuadro_28_2>(
        [](TfrGravarQuadro_28_2 &dialogo) { dialogo.Botoes()->Cancelar()->click(); });
    EXPECT_EQ(quadro.Escolher(), std::nullopt);
}

// The credits scroll one pixel a tick and start again past their own height; a second click stops
// them and puts them back.
TEST_F(AvisosTest, SobreComVersaoECreditosQueRolam)
{
    TfmSobre sobre("1.0", janela.get());
    EXPECT_EQ(sobre.windowTitle().toStdString(), "Sobre o ZIRK 2007");
    EXPECT_EQ(sobre.LabVersao()->text().toStdString(), "Versão 1.0");
    EXPECT_EQ(sobre.size(), QSize(625, 347));
    EXPECT_FALSE(sobre.CreditosVisiveis());
    emit sobre.Animacao()->Clicado();
    EXPECT_TRUE(sobre.CreditosVisiveis());
    QWidget *nomes = sobre.PanNomes();
    EXPECT_EQ(nomes->y(), 1);
    const QList<QLabel *> linhas = nomes->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Guards the indexes 1 and 2 used below.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[1]->text().toStdString(), "Programa ZIRK2007");
    EXPECT_EQ(linhas[1]->font().pixelSize(), 24);
    EXPECT_EQ(linhas[2]->font().pixelSize(), 16);
    sobre.PassoCreditos();
    sobre.PassoCreditos();
    // The credits start at 1, and two steps of one pixel take them through 0 to -1.
    EXPECT_EQ(nomes->y(), -1);
    // Lowest position before the restart. With a height of 300 it would be 315, so the credits go
    // from 1 down to -315 and the next step puts them back at 1.
    const int volta = nomes->height() + 15;
    // The bound of 10000 steps ends the loop even if the position never gets there, and the check
    // after it then fails.
    for (int passos = 0; nomes->y() > -volta && passos < 10000; ++passos)
        sobre.PassoCreditos();
    EXPECT_EQ(nomes->y(), -volta);
    sobre.PassoCreditos();
    EXPECT_EQ(nomes->y(), 1);
    // Moves the credits off their starting place, so that the return to 1 after the click is a
    // real change.
    sobre.PassoCreditos();
    emit sobre.Animacao()->Clicado();
    EXPECT_FALSE(sobre.CreditosVisiveis());
    EXPECT_EQ(nomes->y(), 1);

    // The menu command builds its own box, so this checks the version the program passes on, not
    // the one given above.
    respostas.Quando<TfmSobre>([](TfmSobre &caixa) {
        EXPECT_EQ(caixa.LabVersao()->text().toStdString(), "Versão 1.0");
        caixa.bOk()->click();
    });
    Acao("miSobre")->trigger();
    EXPECT_EQ(respostas.Restantes(), 0u);
}

// One cycle of the picture: fade into the initials, pause, the pieces fly home, the wave, the fade to
// white, and again.
TEST_F(AvisosTest, AnimacaoPassaPorTodasAsFasesEVolta)
{
    using Fase = AnimacaoSobre::Fase;
    AnimacaoSobre animacao(nullptr, 7);
    // Holds the starting phase, and then a phase is added only when it differs from the last. Six
    // entries therefore make one full cycle and the return to the first phase.
    std::vector<Fase> fases {animacao.FaseAtual()};
    for (int tique = 0; tique < 20000 && fases.size() < 6; ++tique) {
        animacao.Passo();
        if (animacao.FaseAtual() != fases.back())
            fases.push_back(animacao.FaseAtual());
    }
    EXPECT_EQ(fases,
              (std::vector<Fase> {Fase::Esmaecer, Fase::Pausa, Fase::Particulas, Fase::Onda, Fase::Branquear,
                                  Fase::Esmaecer}));
    // The new cycle has just begun, so the picture is still white at this point from the fade
    // before it.
    EXPECT_EQ(animacao.Imagem().pixel(20, 40), qRgb(255, 255, 255));
}

TEST_F(AvisosTest, BandeiraChegaInteiraAoFimDasParticulas)
{
    AnimacaoSobre animacao(nullptr, 3);
    // Stops at the first step that reports Onda, when the flight of the pieces has just ended.
    while (animacao.FaseAtual() != AnimacaoSobre::Fase::Onda)
        animacao.Passo();
    // Every piece is home: the flag's non-white pixels are where the flag has them.
    const QImage bandeira = AnimacaoSobre::Bandeira();
    const QImage &tela = animacao.Imagem();
    int diferentes = 0;
    for (int y = 0; y < AnimacaoSobre::Altura; ++y)
        for (int x = 0; x < AnimacaoSobre::Largura; ++x) {
            // The flag image is offset by one pixel in both directions: screen (0, 0) corresponds
            // to flag (1, 1).
            const QRgb cor = bandeira.pixel(x + 1, y + 1);
            // Nearly white counts as white when all three channels reach 240: (245, 250, 240) is
            // skipped, (245, 200, 240) is compared.
            const bool branco = qRed(cor) >= 0xF0 && qGreen(cor) >= 0xF0 && qBlue(cor) >= 0xF0;
            // The bool adds 0 or 1, so this counts the coloured flag pixels that differ on the
            // screen.
            diferentes += !branco && tela.pixel(x, y) != cor;
        }
    EXPECT_EQ(diferentes, 0);
}

// The about box with its picture half way through the flight of the pieces, and a notice, as a person
// sees them (drawn under Xvfb into the test folder).
TEST_F(AvisosTest, JanelasDesenhadas)
{
    TfmSobre sobre("1.0", janela.get());
    sobre.show();
    // Steps past the earlier phases first; the 60 steps after this are then counted from the start
    // of the flight.
    while (sobre.Animacao()->FaseAtual() != AnimacaoSobre::Fase::Particulas)
        sobre.Animacao()->Passo();
    for (int tique = 0; tique < 60; ++tique)
        sobre.Animacao()->Passo();
    QApplication::processEvents();
    // This local path hides the fixture's own pasta, so the pictures go to the working directory
    // and not to the fixture's folder.
    const auto pasta = std::filesystem::current_path();
    EXPECT_TRUE(sobre.grab().toImage().save(QString::fromStdString((pasta / "sobre.png").string())));
    respostas.Quando<AvisoComLink>([&](AvisoComLink &aviso) {
        EXPECT_TRUE(aviso.grab().toImage().save(QString::fromStdString((pasta / "murbinho.png").string())));
        aviso.Fechar()->click();
    });
    fmMurbinho::MostrarMurbinho(janela.get(), escolhedores.enderecos);
    respostas.Quando<AvisoComLink>([&](AvisoComLink &aviso) {
        EXPECT_TRUE(
            aviso.grab().toImage().save(QString::fromStdString((pasta / "ajuda_transmissao.png").string())));
        aviso.Fechar()->click();
    });
    frAjudaTransmissao::MostrarAjudaTransmissao(janela.get(), escolhedores.enderecos);
}

} // namespace
} // namespace zirk::teste
