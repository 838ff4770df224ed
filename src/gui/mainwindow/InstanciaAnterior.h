#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>

class QSocketNotifier;

namespace zirk {

// One running copy of the program per user. The first copy holds a lock file and listens on a local
// socket of the instance name; a later start finds the lock held, asks the running copy to come to
// the front and ends without showing anything. The lock is the system's lock on the open file, which
// ends with the process that holds it, so the lock left by a copy that crashed is taken over by the
// next start.
//
// Both are plain POSIX calls rather than Qt's network module: loading that module and the libraries it
// brings (Kerberos, proxy resolution) was a tenth of the program's start-up, for one lock and one socket.
class InstanciaAnterior : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *NomeInstancia = "ZIRK2007- qmz4win32";

    // The lock and the socket live in the user's run-time folder unless another is given.
    explicit InstanciaAnterior(QString pasta = PastaDoUsuario(), QObject *pai = nullptr);
    ~InstanciaAnterior() override;

    // True when no other copy runs (the caller goes on starting); false when one runs and has been
    // asked to come to the front (the caller ends at once). When the lock cannot be made at all the
    // start goes on.
    bool VerificarInstanciaAnterior();

    static QString PastaDoUsuario();

signals:
    // Another start asked this copy to show its window.
    void RestaurarSolicitado();

private:
    enum class Trava { Tomada, Ocupada, Impossivel };

    std::string Caminho(const char *sufixo) const;
    Trava TomarTrava();
    void Escutar();
    void AvisarInstanciaEmExecucao() const;
    void AoConectar();
    void AoReceber(int conexao, QSocketNotifier *aviso, QByteArray &recebido);

    QString m_pasta;
    int m_trava = -1;
    int m_servidor = -1;
    QSocketNotifier *m_avisoServidor = nullptr;
    std::string m_caminhoServidor;
};

} // namespace zirk
