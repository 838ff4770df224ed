#pragma once

#include "model/common/TMsgErro.h"

#include <QPointer>
#include <QStyledItemDelegate>

namespace zirk {

// Paints the cells of a month grid as the program's grids are painted: the values plain (the
// current cell as the selection), the total row as a button face. The months and the titles are
// the view's headers. While a cell is edited it takes only what makes a value (digits and ',' up to
// 14 characters; '.' and '#' always, the latter refused when the cell is left), refuses a value of
// more than 11 integer or 2 decimal digits with "Valor Inválido!", and a key that leaves the cell
// (TeclasDaCelula) or a click elsewhere stores it before anything moves: a value the model refuses
// keeps the cursor on its cell, and one it takes moves on as TeclasDaCelula::Destino says, within the
// twelve months; Tab out of the last cell and Shift+Tab out of the first store the cell and leave the
// grid for the control after or before it.
class DelegadoMeses : public QStyledItemDelegate
{
public:
    // The delegate of the view it is made for; a value too long is told through `mensagens`.
    DelegadoMeses(QAbstractItemView *vista, TMsgErro mensagens);

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override;

    // Stores the cell being typed, as a key that leaves it does; false when its value was refused, the
    // cursor staying on it.
    bool Concluir();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool Guardar(QWidget *editor);
    // A key that leaves the cell: the cell stored, then the cell the key goes to.
    void Avancar(QWidget *editor, int tecla, Qt::KeyboardModifiers modificadores);
    bool CliqueRetido();
    // Whether no cell to be typed comes after the cell in the order Tab walks (before it, going back).
    bool UltimaNaOrdem(const QModelIndex &atual, bool adiante) const;
    // Tab out of the last cell (Shift+Tab out of the first): the cell stored, then the control after the
    // grid (before it).
    void Sair(QWidget *editor, bool adiante);

    QAbstractItemView *m_vista;
    // The view's viewport, kept as it was when its events were first watched: the view's last events, as
    // it is destroyed, come when it is a scroll area no more, and can no longer be asked for it.
    const QObject *m_visor;
    TMsgErro m_mensagens;
    // Whether the model took the last value stored.
    mutable bool m_aceito = true;
    // The editor of the cell being typed.
    mutable QPointer<QWidget> m_editor;
    // The focus left a typed cell for a click, and its value was refused: the click moves nothing.
    bool m_recusadoAoSair = false;
};

} // namespace zirk
