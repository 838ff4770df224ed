#pragma once

#include "printing/kit/Bloco.h"
#include "printing/kit/Linha.h"

class QPaintDevice;
class QPointF;

namespace zirk::relatorio {

class FonteDados;

// Lays bands out on a device: reads each cell's text, measures it in the cell's font and places it,
// in the device's own units, within the width between the margins.
class Compositor
{
public:
    explicit Compositor(QPaintDevice &dispositivo);

    double Largura() const;
    double Milimetros(double mm) const;

    // Page numbers matter only to the page-of-pages cells of a page band.
    Bloco Compor(const Banda &banda, int registro, const FonteDados *fonte, int pagina = 0,
                 int paginas = 0) const;

    static constexpr const char *FamiliaFonte = "DejaVu Sans";

private:
    struct Contexto
    {
        int registro;
        const FonteDados *fonte;
        int pagina;
        int paginas;
    };

    struct Medida
    {
        double largura;
        double altura;
    };

    void ComporLinha(const Linha &linha, const Contexto &contexto, Bloco &bloco) const;
    // Places the cell's text with its top-left corner at `canto`; answers its width and its text's height.
    Medida ComporCelula(const Celula &celula, const Contexto &contexto, const QPointF &canto,
                        Bloco &bloco) const;
    // Its own width, the room up to the right margin, or as wide as its text.
    double LarguraDaCelula(const Celula &celula, double x, const ItemDesenho &item) const;
    static QFont Fonte(const Celula &celula);

    QPaintDevice &m_dispositivo;
};

} // namespace zirk::relatorio
