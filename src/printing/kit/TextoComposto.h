#pragma once

#include "printing/kit/Celula.h"
#include "printing/kit/DisposicaoTexto.h"

#include <memory>
#include <string>

class QPaintDevice;
class QPainter;
class QPointF;

namespace zirk::relatorio {

class FonteMedida;

// A text of the report as its cells set it: in one font, width and alignment, breaking or not. Its
// height (and, for a cell as wide as its text, its natural width) is known from composition, which
// the pages are broken with; its lines are laid out only when a page first paints it and dropped
// when the last page that shows it is done (`Descartar`). A report laid out whole before its first
// page would otherwise hold the lines of every page at once, and paint each of them long after it
// left the processor's cache.
class TextoComposto
{
public:
    // A negative width: the text on one line as long as it is (its natural width is then measured).
    // The text and the font are kept by reference: they outlive it.
    TextoComposto(const std::string &texto, const FonteMedida &fonte, QPaintDevice &dispositivo,
                  double largura, Alinhamento alinhamento, bool quebra);

    double Altura() const { return m_altura; }
    double LarguraNatural() const { return m_larguraNatural; }

    // Its lines, laid out now unless a page already did since they were last dropped.
    const DisposicaoTexto &Disposicao() const;
    // Lays its lines out ahead of painting them, unless they are or there is nothing to paint.
    void Preparar() const;
    void Desenhar(QPainter &pintor, const QPointF &origem) const;
    void Descartar() const { m_disposicao.reset(); }

private:
    std::unique_ptr<DisposicaoTexto> Dispor() const;

    const std::string &m_texto;
    const FonteMedida &m_fonte;
    QPaintDevice &m_dispositivo;
    double m_largura;
    Alinhamento m_alinhamento;
    bool m_quebra;
    double m_altura = 0;
    double m_larguraNatural = 0;
    mutable std::unique_ptr<DisposicaoTexto> m_disposicao;
};

} // namespace zirk::relatorio
