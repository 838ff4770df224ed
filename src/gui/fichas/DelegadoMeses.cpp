#include "gui/fichas/DelegadoMeses.h"

#include "gui/controles/TGUITools.h"

#include <QPainter>

namespace zirk {

namespace {

constexpr int EstiloSelecao = 2;
constexpr int EstiloJanela = 3;

} // namespace

void DelegadoMeses::paint(QPainter *pintor, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const
{
    // The painter counts the header as row 0 and the month names as column 0.
    const int estilo = opcao.state & QStyle::State_Selected ? EstiloSelecao : EstiloJanela;
    TGUITools::DesenharCelulaMeses(*pintor, opcao.rect, estilo, indice.column() + 1, indice.row() + 1,
                                   indice.data().toString(), true, opcao.palette);
}

} // namespace zirk
