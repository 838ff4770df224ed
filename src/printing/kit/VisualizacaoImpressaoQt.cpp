#include "printing/kit/VisualizacaoImpressaoQt.h"

#include "printing/kit/SaidaPdf.h"
#include "printing/kit/SuporteImpressao.h"

#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>
#include <utility>

namespace zirk::relatorio {

VisualizacaoImpressaoQt::VisualizacaoImpressaoQt(QWidget *janela, GravacaoPdf gravarPdf)
    : m_janela(janela)
    , m_gravarPdf(std::move(gravarPdf))
{
}

void VisualizacaoImpressaoQt::ExigirGravacaoPdf(const std::string &arquivo) const
{
    if (!m_gravarPdf)
        throw std::runtime_error("Não foi possível criar o arquivo " + arquivo + ".");
}

void VisualizacaoImpressaoQt::ImprimirEmPdf(const QPrinter &destino, const std::string &arquivo,
                                            const Pintura &pintar) const
{
    ExigirGravacaoPdf(arquivo);
    // The pages as the printer would have had them: its title, resolution and page.
    const std::string titulo = SuporteImpressao::Modulo().NomeDocumento(destino);
    m_gravarPdf(arquivo,
                SaidaPdf::PintarEmMemoria(titulo, destino.pageLayout(), destino.logicalDpiX(), pintar));
}

bool VisualizacaoImpressaoQt::Exibir(QPrinter &impressora, const Pintura &pintar)
{
    SuporteImpressao &suporte = SuporteImpressao::Modulo();
    // Without any printer the pages can be looked at, but printing them reaches no printer: the
    // print fails, plainly, instead of passing for done.
    const bool semImpressora = !suporte.HaImpressoras();
    // The pages are made for the paper the report chose. Qt's print dialog, behind the preview's print,
    // puts a paper of its own list in its place (the first of the list, Letter, when the list has none
    // of the report's measures, as the PDF printer's has not): each painting sets the report's page
    // again.
    const QPageLayout pagina = static_cast<const QPagedPaintDevice &>(impressora).pageLayout();
    std::exception_ptr falha;
    const bool impresso = suporte.Visualizar(impressora, m_janela, [&](QPrinter &destino) {
        // No exception may cross Qt's event loop: the dialog closes and the failure is raised again
        // once it has returned.
        try {
            static_cast<QPagedPaintDevice &>(destino).setPageLayout(pagina);
            const std::string arquivo = suporte.ArquivoPdf(destino);
            if (!arquivo.empty())
                SaidaPdf::RecusarLigacao(arquivo);
            // The preview's own pages go to its picture of them even when the printer names a file.
            if (!arquivo.empty()
                && static_cast<QPaintDevice &>(destino).paintEngine()->type() == QPaintEngine::Pdf)
                ImprimirEmPdf(destino, arquivo, pintar);
            else
                pintar(destino);
            return true;
        } catch (...) {
            if (!falha)
                falha = std::current_exception();
            return false;
        }
    });
    if (falha) {
        std::rethrow_exception(falha);
    }
    // A file needs no printer: the pages written to a PDF were printed, with or without one.
    if (impresso && !suporte.ArquivoPdf(impressora).empty())
        return true;
    if (impresso && semImpressora)
        throw std::runtime_error(MensagemSemImpressora);
    return impresso;
}

bool VisualizacaoImpressaoQt::ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir)
{
    SuporteImpressao &suporte = SuporteImpressao::Modulo();
    if (!suporte.EscolherImpressora(impressora, m_janela))
        return false;
    const std::string arquivo = suporte.ArquivoPdf(impressora);
    if (arquivo.empty())
        return imprimir({suporte.NomeImpressora(impressora), {}});
    SaidaPdf::RecusarLigacao(arquivo);
    ExigirGravacaoPdf(arquivo);
    // The job is written to a folder of its own and put in the chosen file's place whole, as a report's
    // PDF is: a job that fails halfway leaves nothing of itself under the name chosen.
    const QTemporaryDir pasta;
    if (!pasta.isValid())
        throw std::runtime_error("Não foi possível criar o arquivo " + arquivo + ": "
                                 + pasta.errorString().toStdString() + ".");
    const QString trabalho = pasta.filePath("trabalho.pdf");
    if (!imprimir({{}, trabalho.toStdString()}))
        return false;
    QFile escrito(trabalho);
    if (!escrito.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível criar o arquivo " + arquivo + ": "
                                 + escrito.errorString().toStdString() + ".");
    m_gravarPdf(arquivo, escrito.readAll());
    return true;
}

} // namespace zirk::relatorio
