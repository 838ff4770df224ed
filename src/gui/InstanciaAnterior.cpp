/*
 * Settles at start-up whether this process goes on, and passes the restore request between copies.
 * Whoever gets the lock starts the server; a start that finds it held connects, writes
 * NomeInstancia and leaves. Lock and socket paths both come from m_pasta, so copies meet only when
 * given the same folder.
 */
#include "gui/InstanciaAnterior.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace zirk {

namespace {
constexpr int EsperaMs = 1000;
}

InstanciaAnterior::InstanciaAnterior(QString pasta, QObject *pai)
    : QObject(pai)
    , m_pasta(std::move(pasta))
{
}

InstanciaAnterior::~InstanciaAnterior() = default;

QString InstanciaAnterior::PastaDoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString InstanciaAnterior::Caminho(const char *sufixo) const
{
    return QDir(m_pasta).filePath(QString::fromUtf8(NomeInstancia) + sufixo);
}

bool InstanciaAnterior::VerificarInstanciaAnterior()
{
    // QLockFile does not create missing folders; without this the lock would fail with another
    // error and the start would go on unguarded.
    QDir().mkpath(m_pasta);
    m_trava = std::make_unique<QLockFile>(Caminho(".lock"));
    // Only a dead owner makes the lock stale: a copy may run for days.
    m_trava->setStaleLockTime(0);
    if (m_trava->tryLock(0)) {
        Escutar();
        return true;
    }
    // Here m_servidor stays null, so later starts cannot reach this copy.
    if (m_trava->error() != QLockFile::LockFailedError)
        return true;
    AvisarInstanciaEmExecucao();
    return false;
}

void InstanciaAnterior::Escutar()
{
    const QString nome = Caminho("");
    // A socket file left by a copy that crashed would refuse the new server; the lock is ours now.
    QLocalServer::removeServer(nome);
    m_servidor = new QLocalServer(this);
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_servidor, &QLocalServer::newConnection, this, &InstanciaAnterior::AoConectar);
    m_servidor->listen(nome);
}

void InstanciaAnterior::AvisarInstanciaEmExecucao() const
{
    QLocalSocket socket;
    socket.connectToServer(Caminho(""));
    if (!socket.waitForConnected(EsperaMs))
        return;
    socket.write(NomeInstancia);
    // No event loop turns in this function, so the wait itself pushes the bytes out.
    socket.waitForBytesWritten(EsperaMs);
    socket.disconnectFromServer();
}

void InstanciaAnterior::AoConectar()
{
    while (QLocalSocket *socket = m_servidor->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto ler = [this, socket] {
            if (socket->readAll().contains(NomeInstancia))
                emit RestaurarSolicitado();
        };
        connect(socket, &QLocalSocket::readyRead, this, ler);
        // Bytes that came before the connect above may raise no further readyRead, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            ler();
    }
}

} // namespace zirk
