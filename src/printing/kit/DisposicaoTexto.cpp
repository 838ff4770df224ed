#include "printing/kit/DisposicaoTexto.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace zirk::relatorio {

namespace {

Qt::Alignment AlinhamentoQt(Alinhamento alinhamento)
{
    switch (alinhamento) {
    case Alinhamento::Esquerda:
        return Qt::AlignLeft;
    case Alinhamento::Centro:
        return Qt::AlignHCenter;
    case Alinhamento::Direita:
        return Qt::AlignRight;
    case Alinhamento::Justificado:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

// Wide enough for any line of a report; used to measure a text's own width.
constexpr double LarguraSemLimite = 1e6;

} // namespace

DisposicaoTexto::DisposicaoTexto(const QString &texto, const QFont &fonte, QPaintDevice *dispositivo,
                                 double largura, Alinhamento alinhamento, bool quebra)
    : m_layout(QString(texto).replace(QLatin1Char('\n'), QChar::LineSeparator), fonte, dispositivo)
{
    QTextOption opcao(AlinhamentoQt(alinhamento));
    const bool naturalmente = largura < 0;
    opcao.setWrapMode(quebra && !naturalmente ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                              : QTextOption::NoWrap);
    m_layout.setTextOption(opcao);
    // Keeps the glyphs shaped for the measure: without it the layout drops them at the end and shapes
    // the text again at every paint of it.
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    for (QTextLine linha = m_layout.createLine(); linha.isValid(); linha = m_layout.createLine()) {
        linha.setLineWidth(naturalmente ? LarguraSemLimite : largura);
        linha.setPosition(QPointF(0, m_altura));
        m_altura += linha.height();
        m_larguraNatural = std::max(m_larguraNatural, linha.naturalTextWidth());
    }
    m_layout.endLayout();
}

QRectF DisposicaoTexto::Contorno() const
{
    QRectF contorno;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        contorno = contorno.united(m_layout.lineAt(i).naturalTextRect());
    }
    return contorno;
}

void DisposicaoTexto::Desenhar(QPainter &pintor, const QPointF &origem) const
{
    // An empty field paints nothing, but the layout would still walk its line through the painter.
    if (m_layout.text().isEmpty())
        return;
    // Line by line: the layout's own draw first works out the selections to paint and the region
    // they leave, and a report has none.
    for (int i = 0; i < m_layout.lineCount(); ++i)
        m_layout.lineAt(i).draw(&pintor, origem);
}

} // namespace zirk::relatorio
