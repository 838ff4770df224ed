#include "RespostasModais.h"

#include "common/x11/FocoX.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zirk::teste {

namespace {

constexpr int IntervaloMs = 5;
constexpr int EsperasMaximas = 1000;
// How long a window manager may take to activate a window; far above what openbox takes.
constexpr int AtivacaoMs = 5000;

// The offscreen platform has no window manager: nothing activates a window but the program itself.
bool SemGerenciadorDeJanelas()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool AlgumaAtiva()
{
    return QApplication::activeWindow() || QApplication::activePopupWidget();
}

// What a window manager would activate: the modal window left open, else the visible main window.
QWidget *JanelaQueVoltaAtiva()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *candidata : QApplication::topLevelWidgets())
        if (candidata->isVisible() && qobject_cast<QMainWindow *>(candidata))
            return candidata;
    return nullptr;
}

// Whether a window is ready for a person: it holds the display's keyboard and the program has heard so
// (the display's keyboard focus comes a moment before the program hears of it and gives the window's
// focus widget its focus; until then a control's focus moved by a call sends no focus event).
bool Pronta(QWidget &janela)
{
    return SemGerenciadorDeJanelas() || (TemOTeclado(janela) && janela.isActiveWindow());
}

// Whether the window manager has let go every window of the program that is hidden now: until then its
// letting go of a hidden box may take the keyboard from a window activated meanwhile.
bool GerenteSoltouAsEscondidas(::_XDisplay *conexao)
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (!janela->isVisible() && janela->testAttribute(Qt::WA_WState_Created)
            && GerenciadaPeloGerente(conexao, janela->winId()))
            return false;
    return true;
}

} // namespace

RespostasModais::RespostasModais()
{
    QObject::connect(&m_relogio, &QTimer::timeout, [this] { Verificar(); });
    m_relogio.start(IntervaloMs);
}

RespostasModais::~RespostasModais()
{
    m_relogio.stop();
}

void RespostasModais::Verificar()
{
    QWidget *janela = QApplication::activeModalWidget();
    if (!janela || m_agendada) {
        m_esperas = 0;
        return;
    }
    if (janela != m_esperando) {
        m_esperando = janela;
        m_esperas = 0;
    }
    // A window whose answer is still being typed (its keys reach it through the window system, a moment
    // later) is not answered twice.
    if (std::find(m_emResposta.begin(), m_emResposta.end(), janela) != m_emResposta.end()) {
        m_esperas = 0;
        return;
    }
    // A window manager activates a modal window a moment after it shows; until then it has no focus to
    // take the keys of an answer, nor a focus widget to look at.
    if (Pronta(*janela) && !m_fila.empty() && m_fila.front().serve(janela)) {
        // The answer leaves the queue before it runs: it may open another dialog and wait there for
        // the next answer.
        auto acao = m_fila.front().acao;
        m_fila.pop_front();
        m_agendada = true;
        QTimer::singleShot(0, &m_relogio, [this, acao, alvo = QPointer<QWidget>(janela)] {
            m_agendada = false;
            if (!alvo)
                return;
            m_emResposta.push_back(alvo);
            acao(alvo);
            std::erase(m_emResposta, alvo);
        });
        m_esperas = 0;
        return;
    }
    if (++m_esperas > EsperasMaximas) {
        const auto *caixa = qobject_cast<QMessageBox *>(janela);
        ADD_FAILURE() << "Diálogo sem resposta: " << janela->objectName().toStdString() << " "
                      << (caixa ? caixa->text() : janela->windowTitle()).toStdString();
        if (auto *dialogo = qobject_cast<QDialog *>(janela))
            dialogo->reject();
        else
            janela->close();
        m_esperas = 0;
    }
}

bool TemOTeclado(QWidget &janela)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (SemGerenciadorDeJanelas() || !x11)
        return janela.isActiveWindow();
    return janela.isVisible() && TemOFocoDoTeclado(x11->display(), janela.winId());
}

void MostrarAtiva(QWidget &janela)
{
    janela.show();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && !SemGerenciadorDeJanelas()) {
        EXPECT_TRUE(QTest::qWaitFor([x11] { return GerenteSoltouAsEscondidas(x11->display()); }, AtivacaoMs))
            << "o gerenciador não soltou uma janela escondida";
    }
    janela.activateWindow();
    if (SemGerenciadorDeJanelas())
        QApplication::setActiveWindow(&janela);
    else
        // Qt counts the window active while a window it owns (the calculator) has the keyboard: what is
        // waited for is both, the window ready for the keys pressed now.
        EXPECT_TRUE(QTest::qWaitFor([&janela] { return Pronta(janela); }, AtivacaoMs))
            << "o gerenciador não ativou a janela";
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool EsperarJanelaAtiva()
{
    if (AlgumaAtiva())
        return true;
    if (!JanelaQueVoltaAtiva())
        return false;
    if (!SemGerenciadorDeJanelas())
        return QTest::qWaitFor(AlgumaAtiva, AtivacaoMs);
    QWidget *janela = JanelaQueVoltaAtiva();
    if (!janela)
        return false;
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    QApplication::processEvents();
    return AlgumaAtiva();
}

} // namespace zirk::teste
