#pragma once

#include "printing/kit/Bloco.h"
#include "printing/kit/Linha.h"

class QPaintDevice;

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

    void ComporLinha(const Linha &linha, const Contexto &contexto, Bloco &bloco) const;
    double LarguraDaCelula(const Celula &celula, double x, double larguraNatural) const;
    static QFont Fonte(const Celula &celula);

    QPaintDevice &m_dispositivo;
};

} // namespace zirk::relatorio
