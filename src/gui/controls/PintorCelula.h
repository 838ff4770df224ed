#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>

namespace zirk {

// Draws one cell of the program's grids in one of its styles: 0 a blue heading, 1 a button-face
// heading, 2 the selection, 3 plain, 4 bold, 5 a link. Alignment 0 puts the text at the offsets from
// the cell's top left; Qt::AlignRight ends it 3 pixels before the right edge; any other flags are Qt's
// (word wrap, centring) and centre one or two lines vertically. A text aligned to the right (a value) is
// drawn whole: where it is wider than the cell's room, in the smaller font that holds it
// (LarguraDeValor::FonteQueCabe), never cut at its left.
class PintorCelula
{
public:
    static void PintarCelula(QPainter &pintor, const QRect &celula, int estilo, int alinhamento,
                             const QString &texto, int deslocamentoVertical, int deslocamentoHorizontal,
                             const QPalette &paleta = QPalette());

    // The room a text aligned to the right has in a cell, past the offset from its left.
    static int EspacoADireita(const QRect &celula, int deslocamentoHorizontal);
    // The font a text aligned to the right is drawn in: `fonte` (the style's) where it fits.
    static QFont FonteADireita(const QFont &fonte, const QRect &celula, const QString &texto,
                               int deslocamentoHorizontal);

private:
    static void AplicarEstilo(QPainter &pintor, int estilo, const QPalette &paleta, QColor &fundo);
    static void EscreverTexto(QPainter &pintor, const QRect &celula, int alinhamento, const QString &texto,
                              int deslocamentoVertical, int deslocamentoHorizontal);
    static void DesenharRelevo(QPainter &pintor, const QRect &celula, const QPalette &paleta);
};

} // namespace zirk
