#pragma once

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPrinter;

namespace zirk::relatorio {

// The print preview between a report and the printer. The windows show Qt's preview, where the person
// looks at the pages and sends them to the printer; tests answer in their place.
class IVisualizacaoImpressao
{
public:
    using Pintura = std::function<void(QPagedPaintDevice &pagina)>;

    virtual ~IVisualizacaoImpressao() = default;

    // Shows the pages that `pintar` paints on the printer (or, for a PDF file, on the page that goes to
    // it); answers whether they were printed.
    virtual bool Exibir(QPrinter &impressora, const Pintura &pintar) = 0;

    // Where a job that is printed by others (a library that prints by itself) goes: the printer's
    // name, or the PDF file it is to write.
    struct Destino
    {
        std::string impressora;
        std::string arquivoPdf;
    };
    using ImpressaoExterna = std::function<bool(const Destino &destino)>;
    // Asks the person for the job's printer or PDF file, as the print dialog of the preview does, and
    // has `imprimir` print there; answers whether it printed (false also when the person chose
    // nothing).
    virtual bool ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir) = 0;
};

} // namespace zirk::relatorio
