#pragma once

class QPagedPaintDevice;

namespace zirk::relatorio {

class Relatorio;

// Paints a report on a paged device (a PDF writer or a printer) whose page layout is already set:
// a first pass lays every visible section out and breaks it into pages, so the page count is known
// when the second pass paints the page header, the sections and the "Página n de m" footer.
class PintorRelatorio
{
public:
    // Answers the number of pages painted (at least one).
    static int Pintar(const Relatorio &relatorio, QPagedPaintDevice &dispositivo);

    // Texts are measured at this resolution whatever the device: measured at the device's own, the
    // heights of the lines round differently, and a preview on the screen, a printer and a PDF file
    // would break the pages at different rows and count different pages.
    static constexpr int ResolucaoDaComposicao = 1200;
};

} // namespace zirk::relatorio
