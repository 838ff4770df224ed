/*
 * Records what a painting function draws on a PDF writer and replays it later on another one.
 * Gravar gives the painter a device whose engine stores runs of text, lines and boxes as Traco
 * entries, page by page, and Escrever walks those entries with plain QPainter calls. Fonts, pens
 * and transforms are kept in tables and a Traco holds indexes into them, so the tables may grow
 * but must not be reordered.
 */
#include "bench/PaginasGravadas.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextItem>

#include <algorithm>

namespace zirk::bench {

namespace {

// Returns the position of a value equal to `valor`, appending it when there is none: on {a, b}, b
// gives 1, while c is added and gives 2. The result of insert replaces `achado` because growing
// the vector may invalidate the old iterator.
template<typename T> int Indice(std::vector<T> &valores, const T &valor)
{
    auto achado = std::find(valores.begin(), valores.end(), valor);
    if (achado == valores.end())
        achado = valores.insert(valores.end(), valor);
    return static_cast<int>(achado - valores.begin());
}

} // namespace

// Keeps, page by page, what a painter asks of it; it paints nothing.
class MotorGravador : public QPaintEngine
{
public:
    explicit MotorGravador(PaginasGravadas &paginas)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_paginas(paginas)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void NovaPagina() { m_paginas.m_paginas.emplace_back(); }

    // QPainter reports state changes here before it draws, and the parts marked dirty are looked
    // up. The indexes then apply to each later Traco until the next change.
    void updateState(const QPaintEngineState &estado) override
    {
        if (estado.state() & DirtyTransform)
            m_transformacao = Indice(m_paginas.m_transformacoes, estado.transform());
        if (estado.state() & DirtyPen)
            m_pena = Indice(m_paginas.m_penas, estado.pen());
    }

    void drawTextItem(const QPointF &base, const QTextItem &texto) override
    {
        PaginasGravadas::Traco traco {PaginasGravadas::Tipo::Texto, base, texto.text()};
        traco.fonte = Indice(m_paginas.m_fontes, texto.font());
        Acrescentar(std::move(traco));
    }

    void drawLines(const QLineF *linhas, int quantidade) override
    {
        for (int i = 0; i < quantidade; ++i) {
            PaginasGravadas::Traco traco {PaginasGravadas::Tipo::Linha};
            traco.linha = linhas[i];
            Acrescentar(std::move(traco));
        }
    }

    void drawRects(const QRectF *retangulos, int quantidade) override
    {
        for (int i = 0; i < quantidade; ++i) {
            PaginasGravadas::Traco traco {PaginasGravadas::Tipo::Retangulo};
            traco.retangulo = retangulos[i];
            Acrescentar(std::move(traco));
        }
    }

    // Pure virtual in QPaintEngine, so it has to exist; images leave no Traco.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }

private:
    void Acrescentar(PaginasGravadas::Traco traco)
    {
        traco.pena = m_pena;
        traco.transformacao = m_transformacao;
        // back() needs a page to be there; m_paginas starts with one, so drawing may begin before
        // the first newPage.
        m_paginas.m_paginas.back().push_back(std::move(traco));
    }

    PaginasGravadas &m_paginas;
    int m_pena = -1;
    int m_transformacao = 0;
};

namespace {

// A PDF writer whose painter reaches the recording engine; its page layout and resolution are the
// writer's own, so the painting is laid out as it would be for a PDF file.
class PdfGravado : public QPdfWriter
{
public:
    explicit PdfGravado(PaginasGravadas &paginas)
        : QPdfWriter(&m_descarte)
        , m_motor(paginas)
    {
    }

    bool newPage() override
    {
        // The base version is not called: a new page here is just a new entry in the recording.
        m_motor.NovaPagina();
        return true;
    }

protected:
    QPaintEngine *paintEngine() const override { return &m_motor; }

private:
    QBuffer m_descarte;
    mutable MotorGravador m_motor;
};

} // namespace

PaginasGravadas PaginasGravadas::Gravar(const QPageLayout &layout,
                                        const std::function<void(QPagedPaintDevice &)> &pintar)
{
    PaginasGravadas paginas;
    paginas.m_layout = layout;
    // Declared after `paginas`, which its engine refers to, so that it is destroyed first.
    PdfGravado pdf(paginas);
    pdf.setPageLayout(layout);
    pintar(pdf);
    return paginas;
}

int PaginasGravadas::Textos() const
{
    int textos = 0;
    for (const Pagina &pagina : m_paginas)
        textos += static_cast<int>(std::count_if(
            pagina.begin(), pagina.end(), [](const Traco &traco) { return traco.tipo == Tipo::Texto; }));
    return textos;
}

void PaginasGravadas::Escrever(QPdfWriter &pdf) const
{
    // Set before the painter begins, so that the first page already has this layout.
    pdf.setPageLayout(m_layout);
    QPainter pintor(&pdf);
    pintor.setBrush(Qt::NoBrush);
    // These match a new painter: no recorded font or pen set yet, and transform 0, the identity.
    // They sit outside the page loop because the painter keeps its state across newPage.
    int fonte = -1;
    int pena = -1;
    int transformacao = 0;
    for (std::size_t numero = 0; numero < m_paginas.size(); ++numero) {
        // The painter opens on the first page, so three pages take two newPage calls.
        if (numero > 0)
            pdf.newPage();
        for (const Traco &traco : m_paginas[numero]) {
            if (traco.transformacao != transformacao) {
                transformacao = traco.transformacao;
                pintor.setWorldTransform(m_transformacoes[transformacao]);
            }
            if (traco.pena != pena && traco.pena >= 0) {
                pena = traco.pena;
                pintor.setPen(m_penas[pena]);
            }
            switch (traco.tipo) {
            case Tipo::Texto:
                if (traco.fonte != fonte) {
                    fonte = traco.fonte;
                    pintor.setFont(m_fontes[fonte]);
                }
                pintor.drawText(traco.base, traco.texto);
                break;
            case Tipo::Linha:
                pintor.drawLine(traco.linha);
                break;
            case Tipo::Retangulo:
                pintor.drawRect(traco.retangulo);
                break;
            }
        }
    }
}

} // namespace zirk::bench
