#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>
#include <stdexcept>

namespace zirk::relatorio {

VisualizacaoImpressaoQt::VisualizacaoImpressaoQt(QWidget *janela)
    : m_janela(janela)
{
}

bool VisualizacaoImpressaoQt::ParaArquivo(const QPrinter &impressora)
{
    return impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().isEmpty();
}

bool VisualizacaoImpressaoQt::Exibir(QPrinter &impressora, const Pintura &pintar)
{
    // Without any printer the pages can be looked at, but printing them reaches no printer: the
    // print fails, plainly, instead of passing for done.
    const bool semImpressora = QPrinterInfo::availablePrinters().isEmpty();
    QPrintPreviewDialog dialogo(&impressora, m_janela);
    std::exception_ptr falha;
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter *destino) {
        // No exception may cross Qt's event loop: the dialog closes and the failure is raised again
        // once it has returned. The first pages are painted while the dialog is being shown, before
        // its loop runs, so the closing waits for the loop.
        try {
            pintar(*destino);
        } catch (...) {
            if (!falha) {
                falha = std::current_exception();
            }
            QMetaObject::invokeMethod(
                &dialogo, [&dialogo] { dialogo.reject(); }, Qt::QueuedConnection);
        }
    });
    const bool impresso = dialogo.exec() == QDialog::Accepted;
    if (falha) {
        std::rethrow_exception(falha);
    }
    // A file needs no printer: the pages written to a PDF were printed, with or without one.
    if (impresso && ParaArquivo(impressora))
        return true;
    if (impresso && semImpressora)
        throw std::runtime_error(MensagemSemImpressora);
    return impresso;
}

} // namespace zirk::relatorio
