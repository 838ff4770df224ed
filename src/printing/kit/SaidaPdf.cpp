/*
 * Paints PDFs into a byte array and checks a destination path. Escrever supplies the report's
 * title, page and resolution to PintarEmMemoria, which runs the given painting function once on a
 * PDF writer. The path check is separate: callers make it before they write the bytes.
 */
#include "printing/kit/SaidaPdf.h"

#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QBuffer>
#include <QPdfWriter>

#include <filesystem>
#include <stdexcept>

namespace zirk::relatorio {

SaidaPdf::Pdf SaidaPdf::Escrever(const Relatorio &relatorio)
{
    Pdf pdf;
    const auto pintar = [&](QPagedPaintDevice &pagina) {
        // Runs inside PintarEmMemoria, so the page count is set by the time the content is
        // returned.
        pdf.paginas = PintorRelatorio::Pintar(relatorio, pagina);
    };
    // At the resolution the report is composed at, the painter draws the composed pages unscaled.
    pdf.conteudo = PintarEmMemoria(relatorio.GetNomeDocumento(),
                                   relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()),
                                   PintorRelatorio::ResolucaoDaComposicao, pintar);
    return pdf;
}

QByteArray SaidaPdf::PintarEmMemoria(const std::string &titulo, const QPageLayout &pagina, int resolucao,
                                     const std::function<void(QPagedPaintDevice &)> &pintar)
{
    QByteArray pdf;
    QBuffer memoria(&pdf);
    memoria.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, while its buffer
        // still exists.
        QPdfWriter escritor(&memoria);
        escritor.setTitle(QString::fromStdString(titulo));
        escritor.setResolution(resolucao);
        escritor.setPageLayout(pagina);
        pintar(escritor);
    }
    return pdf;
}

void SaidaPdf::RecusarLigacao(const std::string &caminho)
{
    std::error_code erro;
    // Looks at the link itself, so one whose target is missing is refused too; a path where
    // nothing exists yet passes.
    if (std::filesystem::is_symlink(caminho, erro))
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho
                                 + " (é uma ligação simbólica, que não foi seguida nem alterada).");
}

} // namespace zirk::relatorio
