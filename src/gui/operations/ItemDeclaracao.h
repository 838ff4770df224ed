#pragma once

#include "model/common/IdDeclaracao.h"

#include <QTreeWidgetItem>

namespace zirk {

// A row of a list of stored declarations: it carries the declaration's key, which the dialogs read
// from the selected row, and compares with the other rows by the text of the sort column without
// regard to case.
class ItemDeclaracao : public QTreeWidgetItem
{
public:
    explicit ItemDeclaracao(const IdDeclaracao &chave)
        : m_chave(chave)
    {
    }

    const IdDeclaracao &Chave() const { return m_chave; }

    bool operator<(const QTreeWidgetItem &outro) const override;

private:
    IdDeclaracao m_chave;
};

} // namespace zirk
