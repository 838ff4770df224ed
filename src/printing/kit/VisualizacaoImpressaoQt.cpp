#include "printing/kit/VisualizacaoImpressaoQt.h"

#include "printing/kit/SaidaPdf.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QToolButton>

#include <exception>
#include <stdexcept>

namespace zirk::relatorio {

namespace {

// A keyboard user reaches every tool of the preview with Tab and prints with the program's print key;
// the tool bar's last command is the print.
void PrepararTeclado(QPrintPreviewDialog &dialogo)
{
    for (QToolBar *barra : dialogo.findChildren<QToolBar *>()) {
        for (QToolButton *botao : barra->findChildren<QToolButton *>())
            botao->setFocusPolicy(Qt::TabFocus);
        if (!barra->actions().isEmpty())
            barra->actions().last()->setShortcut(QKeySequence::Print);
    }
}

} // namespace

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
    PrepararTeclado(dialogo);
    std::exception_ptr falha;
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter *destino) {
        // No exception may cross Qt's event loop: the dialog closes and the failure is raised again
        // once it has returned. The first pages are painted while the dialog is being shown, before
        // its loop runs, so the closing waits for the loop.
        try {
            if (ParaArquivo(*destino))
                SaidaPdf::RecusarLigacao(destino->outputFileName().toStdString());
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
