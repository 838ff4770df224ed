#include "gui/controls/PintorCelula.h"

#include "gui/controls/LarguraDeValor.h"

namespace zirk {

namespace {

// The room a text aligned to the right leaves before the cell's right edge.
constexpr int MargemDireita = 3;

} // namespace

int PintorCelula::EspacoADireita(const QRect &celula, int deslocamentoHorizontal)
{
    return celula.width() - MargemDireita - deslocamentoHorizontal;
}

QFont PintorCelula::FonteADireita(const QFont &fonte, const QRect &celula, const QString &texto,
                                  int deslocamentoHorizontal)
{
    return LarguraDeValor::FonteQueCabe(fonte, texto, EspacoADireita(celula, deslocamentoHorizontal));
}

void PintorCelula::PintarCelula(QPainter &pintor, const QRect &celula, int estilo, int alinhamento,
                                const QString &texto, int deslocamentoVertical, int deslocamentoHorizontal,
                                const QPalette &paleta)
{
    pintor.save();
    QColor fundo;
    AplicarEstilo(pintor, estilo, paleta, fundo);
    pintor.fillRect(celula, fundo);
    EscreverTexto(pintor, celula, alinhamento, texto, deslocamentoVertical, deslocamentoHorizontal);
    if (estilo == 0 || estilo == 1)
        DesenharRelevo(pintor, celula, paleta);
    pintor.restore();
}

void PintorCelula::AplicarEstilo(QPainter &pintor, int estilo, const QPalette &paleta, QColor &fundo)
{
    QFont fonte = pintor.font();
    fundo = paleta.color(QPalette::Base);
    switch (estilo) {
    case 0:
        fundo = Qt::blue;
        pintor.setPen(Qt::white);
        fonte.setBold(true);
        break;
    case 1:
        fundo = paleta.color(QPalette::Button);
        break;
    case 2:
        fundo = paleta.color(QPalette::Highlight);
        pintor.setPen(paleta.color(QPalette::HighlightedText));
        break;
    case 3:
        pintor.setPen(paleta.color(QPalette::Text));
        break;
    case 4:
        pintor.setPen(paleta.color(QPalette::Text));
        fonte.setBold(true);
        break;
    case 5:
        pintor.setPen(Qt::blue);
        fonte.setUnderline(true);
        break;
    default:
        break;
    }
    pintor.setFont(fonte);
}

void PintorCelula::EscreverTexto(QPainter &pintor, const QRect &celula, int alinhamento, const QString &texto,
                                 int deslocamentoVertical, int deslocamentoHorizontal)
{
    pintor.setClipRect(celula);
    const QFontMetrics medidas = pintor.fontMetrics();
    const int topo = celula.top() + deslocamentoVertical;
    if (alinhamento == 0) {
        pintor.drawText(celula.left() + deslocamentoHorizontal, topo + medidas.ascent(), texto);
        return;
    }
    if (alinhamento == Qt::AlignRight) {
        // A value wider than the cell is drawn smaller, on the line the others stand on.
        const int linhaBase = topo + medidas.ascent();
        pintor.setFont(FonteADireita(pintor.font(), celula, texto, deslocamentoHorizontal));
        const int inicio = celula.right() + 1 - MargemDireita - pintor.fontMetrics().horizontalAdvance(texto);
        pintor.drawText(inicio, linhaBase, texto);
        return;
    }
    // Centred as one line or as two by the lines the text takes in the room it is drawn in, past the
    // offset, not by the whole cell's width.
    QRect area(QPoint(celula.left() + deslocamentoHorizontal, celula.top()),
               QPoint(celula.right() - 1, celula.bottom() - 1));
    const int altura = medidas.height();
    const bool umaLinha = medidas.boundingRect(area, alinhamento, texto).height() <= altura;
    area.setTop(celula.top()
                + (umaLinha ? (celula.height() - altura) / 2 : (celula.height() - 2 * altura - 4) / 2));
    pintor.drawText(area, alinhamento, texto);
}

// A raised edge: light along the left and top, shadow along the bottom and right.
void PintorCelula::DesenharRelevo(QPainter &pintor, const QRect &celula, const QPalette &paleta)
{
    pintor.setPen(paleta.color(QPalette::Light));
    pintor.drawLine(celula.bottomLeft(), celula.topLeft());
    pintor.drawLine(celula.topLeft(), celula.topRight());
    pintor.setPen(paleta.color(QPalette::Dark));
    pintor.drawLine(celula.bottomLeft() + QPoint(1, 0), celula.bottomRight());
    pintor.drawLine(celula.bottomRight(), celula.topRight() + QPoint(0, 1));
}

} // namespace zirk
