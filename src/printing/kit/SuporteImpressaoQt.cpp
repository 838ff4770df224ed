// The Print Support module: the only code of the program that calls Qt's Print Support, built into a
// library of its own and opened at the first print (SuporteImpressao::Modulo).
#include "printing/kit/SuporteImpressao.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QToolButton>

#include <string_view>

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

// Qt's print dialog proposes, for its PDF printer, a file named after the document, what follows the
// name's last dot dropped as its extension: the printer's name of the document ends in the PDF's own, so
// that the dots of a CPF stay in the file's name.
constexpr const char *ExtensaoPdf = ".pdf";

class SuporteImpressaoQt : public SuporteImpressao
{
public:
    std::unique_ptr<QPrinter> NovaImpressora(const std::string &documento) override
    {
        auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setDocName(QString::fromStdString(documento + ExtensaoPdf));
        return impressora;
    }

    std::unique_ptr<QPagedPaintDevice> ImpressoraDeNome(const std::string &nome) override
    {
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(nome)),
                                          QPrinter::HighResolution);
    }

    QList<QPageSize> Papeis(const QPrinter &impressora) override
    {
        return QPrinterInfo(impressora).supportedPageSizes();
    }

    bool HaImpressoras() override { return !QPrinterInfo::availablePrinters().isEmpty(); }

    Impressora ImpressoraPadrao() override
    {
        const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
        if (padrao.isNull())
            return {};
        return {padrao.printerName().toStdString(), padrao.makeAndModel().toStdString()};
    }

    std::vector<Impressora> Impressoras() override
    {
        std::vector<Impressora> impressoras;
        for (const QPrinterInfo &impressora : QPrinterInfo::availablePrinters())
            impressoras.push_back(
                {impressora.printerName().toStdString(), impressora.makeAndModel().toStdString()});
        return impressoras;
    }

    std::string ArquivoPdf(const QPrinter &impressora) override
    {
        if (impressora.outputFormat() != QPrinter::PdfFormat)
            return {};
        return impressora.outputFileName().toStdString();
    }

    std::string NomeDocumento(const QPrinter &impressora) override
    {
        std::string nome = impressora.docName().toStdString();
        if (nome.ends_with(ExtensaoPdf))
            nome.resize(nome.size() - std::string_view(ExtensaoPdf).size());
        return nome;
    }

    bool Visualizar(QPrinter &impressora, QWidget *janela,
                    const std::function<bool(QPrinter &destino)> &pintar) override
    {
        QPrintPreviewDialog dialogo(&impressora, janela);
        PrepararTeclado(dialogo);
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter *destino) {
            // The first pages are painted while the dialog is being shown, before its loop runs, so
            // the closing waits for the loop.
            if (!pintar(*destino))
                QMetaObject::invokeMethod(
                    &dialogo, [&dialogo] { dialogo.reject(); }, Qt::QueuedConnection);
        });
        return dialogo.exec() == QDialog::Accepted;
    }

    bool EscolherImpressora(QPrinter &impressora, QWidget *janela) override
    {
        QPrintDialog dialogo(&impressora, janela);
        return dialogo.exec() == QDialog::Accepted;
    }

    std::string NomeImpressora(const QPrinter &impressora) override
    {
        return impressora.printerName().toStdString();
    }
};

} // namespace

} // namespace zirk::relatorio

extern "C" __attribute__((visibility("default"))) zirk::relatorio::SuporteImpressao *zirk_suporte_impressao()
{
    static zirk::relatorio::SuporteImpressaoQt suporte;
    return &suporte;
}
