#pragma once

#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;

namespace zirk::bench {

// What a painting put on each page of a paged device: every run of text with its font and baseline,
// every line and box with its pen, and the transform each was drawn under. Written again on a PDF
// writer with QPainter's own calls, it is Qt alone writing the same pages, with the same runs,
// glyphs and strokes, laid out by Qt as it draws them.
class PaginasGravadas
{
public:
    // Runs `pintar` on a device of that page layout whose painting is kept here instead of written.
    static PaginasGravadas Gravar(const QPageLayout &layout,
                                  const std::function<void(QPagedPaintDevice &)> &pintar);

    int Paginas() const { return static_cast<int>(m_paginas.size()); }
    int Textos() const;

    // In the page layout recorded, with one painter over the whole file; a font, pen or transform is
    // set only where it changes.
    void Escrever(QPdfWriter &pdf) const;

    enum class Tipo { Texto, Linha, Retangulo };
    struct Traco
    {
        Tipo tipo;
        QPointF base; // of a text
        QString texto;
        QLineF linha;
        QRectF retangulo;
        int fonte = -1; // into m_fontes
        int pena = -1; // into m_penas
        int transformacao = 0; // into m_transformacoes
    };
    using Pagina = std::vector<Traco>;

private:
    friend class MotorGravador;

    QPageLayout m_layout;
    std::vector<Pagina> m_paginas {Pagina()};
    std::vector<QFont> m_fontes;
    std::vector<QPen> m_penas;
    std::vector<QTransform> m_transformacoes {QTransform()};
};

} // namespace zirk::bench
