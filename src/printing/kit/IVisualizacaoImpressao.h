#pragma once

#include <functional>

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
};

} // namespace zirk::relatorio
