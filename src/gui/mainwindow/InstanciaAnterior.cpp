#include "gui/mainwindow/InstanciaAnterior.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace zirk {

namespace {

constexpr int EsperaMs = 1000;

// The socket's address, or false when the path does not fit in one.
bool Endereco(const std::string &caminho, sockaddr_un &endereco)
{
    endereco = {};
    endereco.sun_family = AF_UNIX;
    if (caminho.size() >= sizeof(endereco.sun_path))
        return false;
    std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
    return true;
}

// Whether the open file is still the one the path names.
bool AindaNoCaminho(int descritor, const std::string &caminho)
{
    struct stat aberto
    {
    };
    struct stat nomeado
    {
    };
    return ::fstat(descritor, &aberto) == 0 && ::stat(caminho.c_str(), &nomeado) == 0
        && aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

void Fechar(int &descritor)
{
    if (descritor >= 0)
        ::close(descritor);
    descritor = -1;
}

} // namespace

InstanciaAnterior::InstanciaAnterior(QString pasta, QObject *pai)
    : QObject(pai)
    , m_pasta(std::move(pasta))
{
}

InstanciaAnterior::~InstanciaAnterior()
{
    if (m_servidor >= 0) {
        delete m_avisoServidor;
        ::unlink(m_caminhoServidor.c_str());
    }
    Fechar(m_servidor);
    // Removed while still locked: a start that opened it a moment before finds its file gone once it
    // gets the lock, and tries again with a new one (TomarTrava).
    if (m_trava >= 0)
        ::unlink(Caminho(".lock").c_str());
    Fechar(m_trava);
}

QString InstanciaAnterior::PastaDoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

std::string InstanciaAnterior::Caminho(const char *sufixo) const
{
    return QDir(m_pasta).filePath(QString::fromUtf8(NomeInstancia) + sufixo).toStdString();
}

bool InstanciaAnterior::VerificarInstanciaAnterior()
{
    QDir().mkpath(m_pasta);
    switch (TomarTrava()) {
    case Trava::Tomada:
        Escutar();
        return true;
    case Trava::Impossivel:
        return true;
    case Trava::Ocupada:
        break;
    }
    AvisarInstanciaEmExecucao();
    return false;
}

InstanciaAnterior::Trava InstanciaAnterior::TomarTrava()
{
    const std::string caminho = Caminho(".lock");
    for (;;) {
        m_trava = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_trava < 0)
            return Trava::Impossivel;
        if (::flock(m_trava, LOCK_EX | LOCK_NB) != 0) {
            const bool ocupada = errno == EWOULDBLOCK;
            Fechar(m_trava);
            return ocupada ? Trava::Ocupada : Trava::Impossivel;
        }
        if (AindaNoCaminho(m_trava, caminho))
            return Trava::Tomada;
        // The copy that held it ended and removed it between our open and our lock.
        Fechar(m_trava);
    }
}

void InstanciaAnterior::Escutar()
{
    sockaddr_un endereco;
    if (!Endereco(Caminho(""), endereco))
        return;
    m_servidor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_servidor < 0)
        return;
    // A socket file left by a copy that crashed would refuse the new server; the lock is ours now.
    ::unlink(endereco.sun_path);
    if (::bind(m_servidor, reinterpret_cast<const sockaddr *>(&endereco), sizeof(endereco)) != 0
        || ::chmod(endereco.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(m_servidor, SOMAXCONN) != 0) {
        Fechar(m_servidor);
        return;
    }
    m_caminhoServidor = endereco.sun_path;
    m_avisoServidor = new QSocketNotifier(m_servidor, QSocketNotifier::Read, this);
    connect(m_avisoServidor, &QSocketNotifier::activated, this, &InstanciaAnterior::AoConectar);
}

void InstanciaAnterior::AvisarInstanciaEmExecucao() const
{
    sockaddr_un endereco;
    if (!Endereco(Caminho(""), endereco))
        return;
    int conexao = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (conexao < 0)
        return;
    // A running copy too busy to accept is not waited for longer than this.
    const timeval espera {EsperaMs / 1000, (EsperaMs % 1000) * 1000};
    ::setsockopt(conexao, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof(espera));
    if (::connect(conexao, reinterpret_cast<const sockaddr *>(&endereco), sizeof(endereco)) == 0) {
        const size_t tamanho = std::strlen(NomeInstancia);
        size_t enviados = 0;
        while (enviados < tamanho) {
            const ssize_t n = ::send(conexao, NomeInstancia + enviados, tamanho - enviados, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            enviados += static_cast<size_t>(n);
        }
    }
    Fechar(conexao);
}

void InstanciaAnterior::AoConectar()
{
    int conexao = -1;
    while ((conexao = ::accept4(m_servidor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto *aviso = new QSocketNotifier(conexao, QSocketNotifier::Read, this);
        // The connection ends with its notifier, whether the other start hung up or this copy ends.
        connect(aviso, &QObject::destroyed, [conexao] { ::close(conexao); });
        connect(aviso, &QSocketNotifier::activated, this,
                [this, conexao, aviso, recebido = QByteArray()]() mutable {
                    AoReceber(conexao, aviso, recebido);
                });
    }
}

// Reads what the other start sent until it hangs up; its request is the instance name, wherever a read
// happens to cut it.
void InstanciaAnterior::AoReceber(int conexao, QSocketNotifier *aviso, QByteArray &recebido)
{
    const qsizetype tamanhoNome = qsizetype(std::strlen(NomeInstancia));
    char bloco[256];
    for (;;) {
        const ssize_t n = ::read(conexao, bloco, sizeof(bloco));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0)
            break;
        recebido.append(bloco, n);
        if (recebido.contains(NomeInstancia)) {
            emit RestaurarSolicitado();
            break;
        }
        // Only the tail that may still begin the name is kept.
        if (recebido.size() >= tamanhoNome)
            recebido = recebido.right(tamanhoNome - 1);
    }
    aviso->setEnabled(false);
    aviso->deleteLater();
}

} // namespace zirk
