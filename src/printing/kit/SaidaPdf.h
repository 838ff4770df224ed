#pragma once

#include <QByteArray>

#include <functional>
#include <string>

class QPageLayout;
class QPagedPaintDevice;

namespace zirk::relatorio {

class Relatorio;

// A report as a PDF. The kit writes no file of its own: it paints the PDF into memory, and whoever
// owns the program's safe write puts the whole PDF in the file's place, so that a failure leaves an
// older file as it was.
class SaidaPdf
{
public:
    struct Pdf
    {
        QByteArray conteudo;
        int paginas = 0;
    };

    // The report on its own paper, named after its document.
    static Pdf Escrever(const Relatorio &relatorio);

    // The pages `pintar` paints, on a PDF of that title, page and resolution, in memory: the one place
    // where a PDF is painted, for a report and for the pages of the print preview alike.
    static QByteArray PintarEmMemoria(const std::string &titulo, const QPageLayout &pagina, int resolucao,
                                      const std::function<void(QPagedPaintDevice &)> &pintar);

    // A PDF is never written through a symbolic link in the file's place (a link planted in a shared
    // folder would have the report replace the file it names): raises std::runtime_error naming the
    // file, the link left as it is.
    static void RecusarLigacao(const std::string &caminho);
};

} // namespace zirk::relatorio
