#pragma once

#include "printing/kit/Bloco.h"
#include "printing/kit/FonteMedida.h"
#include "printing/kit/Linha.h"
#include "printing/kit/TextoComposto.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

class QPaintDevice;
class QPointF;

namespace zirk::relatorio {

class FonteDados;

// Lays bands out on a device: reads each cell's text, measures it in the cell's font and places it,
// in the device's own units, within the width between the margins.
class Compositor
{
public:
    // The device's page layout is set before: its width and resolution are read here. The pages are
    // painted on `destino`, by default the device itself.
    explicit Compositor(QPaintDevice &dispositivo);
    Compositor(QPaintDevice &dispositivo, const QPaintDevice &destino);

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
    double LarguraDaCelula(const Celula &celula, double x, const std::string &texto) const;
    // The cell in the type its text takes to fit `largura`: its own, or a smaller one for a cell that
    // reduces.
    Celula NoTamanhoQueCabe(const Celula &celula, const std::string &texto, double largura) const;
    // The cell's font, resolved for the device once per size and weight: a font made anew for each
    // cell would look its face up again for every text laid out.
    const FonteMedida &Fonte(const Celula &celula) const;

    // A text, set in a font, a width and an alignment: the same for every cell that prints it (a mask,
    // a code, a zero, a column head on every page), so it is measured once per report and laid out
    // once for the pages that paint it. The text is looked up as the cell gives it.
    struct ChaveDisposicao
    {
        std::string texto;
        std::pair<double, bool> fonte;
        double largura;
        Alinhamento alinhamento;
        bool quebra;
        bool operator==(const ChaveDisposicao &) const = default;
    };
    struct HashDisposicao
    {
        std::size_t operator()(const ChaveDisposicao &chave) const;
    };
    const TextoComposto &Medir(const Celula &celula, std::string texto, double largura, bool quebra) const;

    QPaintDevice &m_dispositivo;
    // The device's width and resolution, asked once: a PDF writer works them out of its page layout
    // at every question, and every cell asks.
    double m_largura;
    double m_dpiY;
    // The pages are painted at the device's resolution: a text of one line is then drawn without a layout.
    bool m_naResolucao;
    mutable std::map<std::pair<double, bool>, FonteMedida> m_fontes;
    // A text keeps its key's text and its font by reference: the maps' nodes do not move.
    mutable std::unordered_map<ChaveDisposicao, std::optional<TextoComposto>, HashDisposicao> m_textos;
};

} // namespace zirk::relatorio
