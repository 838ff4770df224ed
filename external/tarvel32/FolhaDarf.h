#pragma once

#include <array>
#include <string>

class QPainter;
class QRectF;

namespace tarvel32 {

// The DARF as the library prints it: the numbered boxes, the quota text and, below, the typed line
// and the bars of the collection code.
class FolhaDarf
{
public:
    // The 17 texts in the order DarfPreto receives them.
    using Textos = std::array<std::string, 17>;

    FolhaDarf(Textos textos, std::string codigo, std::string linhaDigitavel);

    // Paints one copy inside that rectangle (device units); false when zint refuses the code.
    bool Pintar(QPainter &pintor, const QRectF &area) const;

private:
    bool PintarBarras(QPainter &pintor, const QRectF &area) const;

    Textos m_textos;
    std::string m_codigo;
    std::string m_linhaDigitavel;
};

} // namespace tarvel32
