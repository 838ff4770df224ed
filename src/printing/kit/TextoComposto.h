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
//
// A text that surely takes one line, painted on a device of the composition's resolution, is not
// laid out at all: the painter draws it at the baseline and the place its layout would have given it
// (moved by its shaped width when it is aligned to the right or the centre), with the glyphs and the
// positions the layout would have drawn. A layout would work out where the text could break, which
// is most of its cost and of no use to one line. On a device of another resolution the painter's
// font would be another, so the text is laid out there in the composition's font and scaled.
class TextoComposto
{
public:
    // A negative width: the text on one line as long as it is (its natural width is then measured).
    // The text and the font are kept by reference: they outlive it. `naResolucao`: its pages are
    // painted on a device of the resolution of `dispositivo`.
    TextoComposto(const std::string &texto, const FonteMedida &fonte, QPaintDevice &dispositivo,
                  double largura, Alinhamento alinhamento, bool quebra, bool naResolucao);

    double Altura() const { return m_altura; }
    double LarguraNatural() const { return m_larguraNatural; }

    // Its lines, laid out now unless a page already did since they were last dropped.
    const DisposicaoTexto &Disposicao() const;
    // Whether painting it lays its lines out (and then drops them).
    bool Dispoe() const { return m_dispoe; }
    // Lays its lines out ahead of painting them, unless they are or it is painted without them.
    void Preparar() const;
    void Desenhar(QPainter &pintor, const QPointF &origem) const;
    void Descartar() const { m_disposicao.reset(); }

private:
    std::unique_ptr<DisposicaoTexto> Dispor() const;
    // Whether it is painted at its baseline; its shaped width is then known where its alignment needs it.
    bool NaLinhaDeBase(bool naResolucao);
    void DesenharNaLinhaDeBase(QPainter &pintor, const QPointF &origem) const;

    const std::string &m_texto;
    const FonteMedida &m_fonte;
    QPaintDevice &m_dispositivo;
    double m_largura;
    Alinhamento m_alinhamento;
    bool m_quebra;
    double m_altura = 0;
    double m_larguraNatural = 0;
    bool m_naLinhaDeBase = false;
    bool m_dispoe = false;
    double m_avanco = 0;
    mutable std::unique_ptr<DisposicaoTexto> m_disposicao;
};

} // namespace zirk::relatorio
