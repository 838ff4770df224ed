/*
 * Compares two rows by the tree's sort column, or by column 0 outside a tree.
 */
#include "gui/operations/ItemDeclaracao.h"

#include <QTreeWidget>

namespace zirk {

bool ItemDeclaracao::operator<(const QTreeWidgetItem &outro) const
{
    const int coluna = treeWidget() ? treeWidget()->sortColumn() : 0;
    return text(coluna).compare(outro.text(coluna), Qt::CaseInsensitive) < 0;
}

} // namespace zirk
