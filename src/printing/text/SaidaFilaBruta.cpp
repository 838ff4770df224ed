/*
 * Gathers a job's lines in memory and feeds them to the spooler's client in one go when the job is
 * closed. Nothing leaves the process before Fechar, which starts the client, writes the bytes,
 * waits for its end and turns a failure at any of these waits into an EInOutError through Recusar.
 */
#include "printing/text/SaidaFilaBruta.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

namespace zirk {

namespace {

// The client hands the job to the spooler and ends; one that hangs is given up.
constexpr int EsperaCliente = 60000;

[[noreturn]] void Recusar(const std::string &fila, const std::string &motivo)
{
    throw EInOutError("A fila de impressão " + fila + " não recebeu a impressão: " + motivo);
}

} // namespace

SaidaFilaBruta::SaidaFilaBruta(std::string fila)
    : m_fila(std::move(fila))
{
}

void SaidaFilaBruta::EscreverLinha(std::string_view bytes)
{
    m_bytes.append(bytes);
    m_bytes += "\r\n";
}

bool SaidaFilaBruta::Fechar()
{
    QProcess cliente;
    // The arguments go as a list, without a shell, so a queue name with blanks stays one argument.
    cliente.start(Cliente, {"-d", QString::fromStdString(m_fila), "-o", "raw", "-t", NomeTrabalho});
    if (!cliente.waitForStarted(EsperaCliente))
        Recusar(m_fila, std::string(Cliente) + ": " + cliente.errorString().toStdString());
    cliente.write(m_bytes.data(), static_cast<qint64>(m_bytes.size()));
    // The client reads the job from its standard input up to end of file; with the channel left
    // open it would wait for more.
    cliente.closeWriteChannel();
    if (!cliente.waitForFinished(EsperaCliente)) {
        cliente.kill();
        cliente.waitForFinished();
        Recusar(m_fila, std::string(Cliente) + ": " + cliente.errorString().toStdString());
    }
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (cliente.exitStatus() != QProcess::NormalExit || cliente.exitCode() != 0)
        Recusar(m_fila, Texto::Aparar(cliente.readAllStandardError().toStdString()));
    return true;
}

} // namespace zirk
