#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace zirk {

// One running copy of the program per user. The first copy holds a lock file and listens on a local
// socket of the instance name; a later start finds the lock held, asks the running copy to come to
// the front and ends without showing anything. The lock names its owner's process, so the lock left
// by a copy that crashed is taken over by the next start.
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
    QString Caminho(const char *sufixo) const;
    void Escutar();
    void AvisarInstanciaEmExecucao() const;
    void AoConectar();

    QString m_pasta;
    std::unique_ptr<QLockFile> m_trava;
    QLocalServer *m_servidor = nullptr;
};

} // namespace zirk
