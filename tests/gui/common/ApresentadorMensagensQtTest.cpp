/*
 * Checks how a message request becomes a Qt message box: its buttons, text, title, icon, widths
 * and default button. Most tests fill a PedidoMensagem, hand it to Montar and inspect the returned
 * dialogo without showing it, so no event loop is needed. The last one goes through Apresentar,
 * which blocks until a button is pressed, and therefore schedules its click beforehand. Tests that
 * change the request call Montar again, because each built box is judged against the request it
 * was given.
 */
#include "gui/common/ApresentadorMensagensQt.h"
#include "base/messages/TMsgErro.h"
#include "common/printing/AplicacaoQt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace zirk {
namespace {

class ApresentadorMensagensQtTest : public ::testing::Test
{
protected:
    // Qt widgets can't be created before the application object exists; gtest builds a new fixture
    // for each test, so this runs ahead of every body.
    ApresentadorMensagensQtTest() { teste::AplicacaoQt::Garantir(); }

    static std::vector<std::string> Rotulos(const ApresentadorMensagensQt::Caixa &caixa)
    {
        std::vector<std::string> rotulos;
        for (QAbstractButton *botao : caixa.dialogo->buttons())
            rotulos.push_back(botao->text().toStdString());
        // Sorting frees the comparisons from the order the dialog lays its buttons out in. It goes
        // by bytes, so labels with a leading '&' come before "Cancelar" and "Ok".
        std::sort(rotulos.begin(), rotulos.end());
        return rotulos;
    }
};

TEST_F(ApresentadorMensagensQtTest, BotoesEmPortuguesComSeusResultados)
{
    PedidoMensagem pedido;
    pedido.botoes = BotaoSim | BotaoNao | BotaoOk | BotaoCancelar | BotaoIgnorar | BotaoAjuda;
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    EXPECT_EQ(Rotulos(caixa),
              (std::vector<std::string> {"&Ajuda", "&Ignorar", "&Não", "&Sim", "Cancelar", "Ok"}));
    std::map<std::string, ResultadoModal> resultados;
    for (auto [botao, resultado] : caixa.resultados)
        resultados[botao->text().toStdString()] = resultado;
    EXPECT_EQ(resultados["&Sim"], ResultadoModal::Sim);
    EXPECT_EQ(resultados["&Não"], ResultadoModal::Nao);
    EXPECT_EQ(resultados["Ok"], ResultadoModal::Ok);
    EXPECT_EQ(resultados["Cancelar"], ResultadoModal::Cancelar);
    EXPECT_EQ(resultados["&Ignorar"], ResultadoModal::Ignorar);
}

TEST_F(ApresentadorMensagensQtTest, TextoTituloIconeESempreVisivel)
{
    PedidoMensagem pedido;
    pedido.texto = "Primeira\rSegunda.";
    pedido.titulo = "Erro";
    pedido.tipo = TipoMensagem::Erro;
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    EXPECT_EQ(caixa.dialogo->text().toStdString(), "Primeira\nSegunda.");
    EXPECT_EQ(caixa.dialogo->windowTitle().toStdString(), "Erro");
    EXPECT_EQ(caixa.dialogo->icon(), QMessageBox::Critical);
    EXPECT_TRUE(caixa.dialogo->windowFlags() & Qt::WindowStaysOnTopHint);
}

// A path too long for any line (a folder's name of thousands of characters) is cut in its middle in the
// box, its start and end kept: the box stays narrower than the screen. A path longer than a line, of
// folders of common names, goes on over several lines, broken after its separators, every character kept:
// the person reads where a file was kept.
TEST_F(ApresentadorMensagensQtTest, CaminhoLongoDemaisCortadoNoMeio)
{
    const std::string pasta = "/inicio" + std::string(100000, 'x') + "/fim/declaracoes.xml";
    PedidoMensagem pedido;
    pedido.texto = "Repositório XML - Erro salvando o arquivo! (" + pasta + ": nome longo demais)";
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    const std::string texto = caixa.dialogo->text().toStdString();
    // With position 0, rfind can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(texto.rfind("Repositório XML - Erro salvando o arquivo! (/inicio", 0), 0u) << texto;
    EXPECT_NE(texto.find("\u2026"), std::string::npos) << texto;
    // The expected ending is 24 bytes long, all ASCII, so counting bytes cannot split a UTF-8
    // character.
    EXPECT_EQ(texto.substr(texto.size() - 24), ".xml: nome longo demais)") << texto;
    EXPECT_LT(texto.size(), 300u);
    EXPECT_LE(caixa.dialogo->sizeHint().width(),
              QGuiApplication::primaryScreen()->availableGeometry().width());

    const std::string comum = "Gravação concluída com sucesso na pasta /home/ana/ZIRK2007/GRAVADAS/ .";
    pedido.texto = comum;
    EXPECT_EQ(ApresentadorMensagensQt::Montar(pedido).dialogo->text().toStdString(), comum)
        << "a path a line holds stays whole";

    std::string fundo = "/home/ana";
    // Adds /pasta0 to /pasta39, 310 characters, in names of at most 8 with their separator, so
    // places to break are frequent.
    for (int i = 0; i < 40; ++i)
        fundo += "/pasta" + std::to_string(i);
    pedido.texto = "Guardado em " + fundo + "/COPIAS/11144477735-ZIRK-2007-2006-ORIGI.DBK.";
    // text() returns its own QString, which outlives the temporary box.
    QString mostrado = ApresentadorMensagensQt::Montar(pedido).dialogo->text();
    EXPECT_GT(mostrado.count('\n'), 0) << mostrado.toStdString();
    // remove changes mostrado in place, so the line breaks had to be counted first. The request's
    // text has none, so taking them all out must give it back exactly.
    EXPECT_EQ(mostrado.remove('\n').toStdString(), pedido.texto)
        << "a long path of common folders stays whole";
}

// The tab flag makes the second button the one that Enter answers with.
TEST_F(ApresentadorMensagensQtTest, TabulacaoComecaNoSegundoBotao)
{
    PedidoMensagem pedido;
    pedido.botoes = BotaoSim | BotaoNao;
    EXPECT_EQ(ApresentadorMensagensQt::Montar(pedido).dialogo->defaultButton()->text().toStdString(), "&Sim");
    pedido.tabulacao = true;
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    EXPECT_EQ(caixa.dialogo->defaultButton()->text().toStdString(), "&Não");
}

TEST_F(ApresentadorMensagensQtTest, BotoesRenomeadosCrescem)
{
    PedidoMensagem pedido;
    pedido.botoes = BotaoSim | BotaoCancelar;
    pedido.rotuloSim = "&Imprimir Recibo";
    pedido.rotuloCancelar = "&Fechar";
    pedido.alargamentoBotoes = TMsgErro::AlargamentoBotoes(pedido.rotuloSim, pedido.rotuloCancelar);
    // Asserted rather than expected, since the width check below relies on the same 18.
    ASSERT_EQ(pedido.alargamentoBotoes, 18);
    auto caixa = ApresentadorMensagensQt::Montar(pedido);
    EXPECT_EQ(Rotulos(caixa), (std::vector<std::string> {"&Fechar", "&Imprimir Recibo"}));
    // Both buttons grow by the same amount over their own natural width, the short "&Fechar"
    // included.
    for (QAbstractButton *botao : caixa.dialogo->buttons())
        EXPECT_EQ(botao->minimumWidth(), botao->sizeHint().width() + 18);
}

// Shown modally, the box answers with the button pressed.
TEST_F(ApresentadorMensagensQtTest, DevolveOBotaoPressionado)
{
    ApresentadorMensagensQt apresentador;
    PedidoMensagem pedido;
    pedido.botoes = BotaoSim | BotaoNao;
    pedido.tabulacao = true;
    // Queued before Apresentar because that call doesn't return until the box is answered; the
    // zero timer fires once an event loop runs.
    QTimer::singleShot(0, [] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        // With tabulacao set the default is the second button, "&Não", hence the expected Nao.
        caixa->defaultButton()->click();
    });
    EXPECT_EQ(apresentador.Apresentar(pedido), ResultadoModal::Nao);
}

} // namespace
} // namespace zirk
