#pragma once

#include "gui/controls/TCellEditor.h"

#include <QPointer>

class QLineEdit;

namespace zirk {

// A text cell editor: a line placed over the edited cell of its grid. What is typed reaches the cell
// (SetValue) when the editing ends by a key that leaves the cell (TeclasDaCelula::SaiDaCelula: Enter,
// Tab, the arrows, the page keys, Home and End where the cursor can go no further), or by the focus
// leaving the line; Escape gives the line the cell's text back, and the editing goes on. The key that
// ended it is then announced, so that the grid's owner moves on as it sees fit: no key moves the grid
// before the cell is stored.
class TEditorCelula : public TCellEditor
{
    Q_OBJECT

public:
    explicit TEditorCelula(QObject *pai = nullptr);
    ~TEditorCelula() override;

    // The line itself, for its validator and maximum length; made with the first editing.
    QLineEdit *Linha();
    // Whether the object is this editor's line, for a filter of the line's events; makes no line. A
    // line being destroyed is one no more: its last events (the focus and the sight it loses) are
    // nobody's editing.
    bool EhALinha(const QObject *objeto) const;
    bool Editando() const override { return m_editando; }
    // Ends an editing under way as leaving the line does: the text reaches the cell.
    void Concluir();
    // The editing under way takes the cell's text again, selected whole (the cell was written meanwhile,
    // or Escape gave up what was typed).
    void Reler();

    void BeginEdit() override;
    void MouseDown(QMouseEvent *) override { }
    void SetBounds(const QRect &retangulo) override;
    void EndEdit() override;
    void WindowDestroyed() override;

signals:
    // The editing ended by this key (Qt::Key_Return for Enter; 0 when the focus left the line).
    void Terminou(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Encerrar(int tecla, Qt::KeyboardModifiers modificadores);
    void Esconder();

    QPointer<QLineEdit> m_linha;
    bool m_editando = false;
    bool m_escondendo = false;
};

} // namespace zirk
