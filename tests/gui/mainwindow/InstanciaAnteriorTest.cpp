#include "gui/mainwindow/InstanciaAnterior.h"
#include "common/PastaTemporaria.h"
#include "common/printing/AplicacaoQt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace zirk::teste {
namespace {

class InstanciaAnteriorTest : public ::testing::Test
{
protected:
    InstanciaAnteriorTest() { AplicacaoQt::Garantir(); }

    QString Pasta() const { return QString::fromStdString(pasta.Caminho().string()); }

    // Runs the event loop until the flag is set or a second has passed.
    static bool Esperar(const bool &sinal)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!sinal && relogio.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return sinal;
    }

    // A running copy, and a local client connected to its socket as any other would be; `restaurar`
    // says whether the copy was asked to come to the front.
    void ConectarAPrimeira(QLocalSocket &cliente)
    {
        primeira = std::make_unique<InstanciaAnterior>(Pasta());
        QObject::connect(primeira.get(), &InstanciaAnterior::RestaurarSolicitado,
                         [this] { restaurar = true; });
        ASSERT_TRUE(primeira->VerificarInstanciaAnterior());
        cliente.connectToServer(Pasta() + "/" + InstanciaAnterior::NomeInstancia);
        ASSERT_TRUE(cliente.waitForConnected(1000));
    }

    static void Enviar(QLocalSocket &cliente, const QByteArray &texto)
    {
        cliente.write(texto);
        cliente.waitForBytesWritten(1000);
    }

    PastaTemporaria pasta;
    std::unique_ptr<InstanciaAnterior> primeira;
    bool restaurar = false;
};

TEST_F(InstanciaAnteriorTest, SegundaExecucaoTerminaETrazAPrimeiraParaAFrente)
{
    InstanciaAnterior primeira(Pasta());
    bool restaurar = false;
    QObject::connect(&primeira, &InstanciaAnterior::RestaurarSolicitado, [&] { restaurar = true; });
    ASSERT_TRUE(primeira.VerificarInstanciaAnterior());

    InstanciaAnterior segunda(Pasta());
    EXPECT_FALSE(segunda.VerificarInstanciaAnterior());
    EXPECT_TRUE(Esperar(restaurar));
}

TEST_F(InstanciaAnteriorTest, OutraMensagemNoSocketNaoRestaura)
{
    QLocalSocket estranho;
    ASSERT_NO_FATAL_FAILURE(ConectarAPrimeira(estranho));
    Enviar(estranho, "outra coisa");
    EXPECT_FALSE(Esperar(restaurar));
}

// The request may arrive in pieces: the running copy answers once the whole name has come.
TEST_F(InstanciaAnteriorTest, NomeEmDuasPartesRestaura)
{
    QLocalSocket cliente;
    ASSERT_NO_FATAL_FAILURE(ConectarAPrimeira(cliente));
    const QByteArray nome(InstanciaAnterior::NomeInstancia);
    Enviar(cliente, nome.left(5));
    EXPECT_FALSE(Esperar(restaurar));
    Enviar(cliente, nome.mid(5));
    EXPECT_TRUE(Esperar(restaurar));
}

TEST_F(InstanciaAnteriorTest, DepoisQueAPrimeiraTerminaAProximaComeca)
{
    {
        InstanciaAnterior primeira(Pasta());
        ASSERT_TRUE(primeira.VerificarInstanciaAnterior());
    }
    InstanciaAnterior proxima(Pasta());
    EXPECT_TRUE(proxima.VerificarInstanciaAnterior());
}

// A copy that crashed leaves its lock and its socket file; neither blocks the next start, which then
// answers the starts after it.
TEST_F(InstanciaAnteriorTest, TravaDeUmaExecucaoQueCaiuNaoImpede)
{
    pid_t morto = fork();
    if (morto == 0)
        _exit(0);
    waitpid(morto, nullptr, 0);
    QFile trava(Pasta() + "/" + InstanciaAnterior::NomeInstancia + ".lock");
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    trava.write(QByteArray::number(morto) + "\nzirk2007\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    trava.close();
    QFile socketAbandonado(Pasta() + "/" + InstanciaAnterior::NomeInstancia);
    ASSERT_TRUE(socketAbandonado.open(QIODevice::WriteOnly));
    socketAbandonado.close();

    InstanciaAnterior nova(Pasta());
    bool restaurar = false;
    QObject::connect(&nova, &InstanciaAnterior::RestaurarSolicitado, [&] { restaurar = true; });
    ASSERT_TRUE(nova.VerificarInstanciaAnterior());
    InstanciaAnterior seguinte(Pasta());
    EXPECT_FALSE(seguinte.VerificarInstanciaAnterior());
    EXPECT_TRUE(Esperar(restaurar));
}

// The program itself: a second start ends at once, without error, and the first keeps running.
TEST_F(InstanciaAnteriorTest, SegundoProgramaTerminaEOPrimeiroContinua)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("XDG_RUNTIME_DIR", Pasta());
    QProcess primeiro, segundo;
    for (QProcess *programa : {&primeiro, &segundo}) {
        programa->setProcessEnvironment(ambiente);
        programa->setWorkingDirectory(Pasta());
    }
    primeiro.start(ZIRK_PROGRAMA, {});
    ASSERT_TRUE(primeiro.waitForStarted(5000));
    const QString socket = Pasta() + "/" + InstanciaAnterior::NomeInstancia;
    QElapsedTimer relogio;
    relogio.start();
    while (!QFile::exists(socket) && relogio.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(socket));

    segundo.start(ZIRK_PROGRAMA, {});
    ASSERT_TRUE(segundo.waitForFinished(5000));
    EXPECT_EQ(segundo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segundo.exitCode(), 0);
    EXPECT_EQ(primeiro.state(), QProcess::Running);
    primeiro.kill();
    primeiro.waitForFinished(5000);
}

} // namespace
} // namespace zirk::teste
