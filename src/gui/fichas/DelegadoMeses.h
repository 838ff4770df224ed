#pragma once

#include <QStyledItemDelegate>

namespace zirk {

// Paints the cells of a month grid as the program's grids are painted: the values plain (the
// current cell as the selection), the total row as a button face. The months and the titles are
// the view's headers.
class DelegadoMeses : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
};

} // namespace zirk
