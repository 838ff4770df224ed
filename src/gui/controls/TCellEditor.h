#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QMouseEvent;

namespace zirk {

class TXStringGrid;

// An editor shown over one cell of a TXStringGrid. One editor may serve several columns of one grid
// (it counts its attachments), never two grids. The grid calls the operations below; a concrete
// editor says how it begins and ends the editing and where it is placed.
class TCellEditor : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *JaUsada = "%1 já usada por %2";

    explicit TCellEditor(QObject *pai = nullptr);
    ~TCellEditor() override;

    // ECellEditorError when it already serves another grid.
    void Attach(TXStringGrid *grade);
    void Detach();
    TXStringGrid *Grid() const { return m_grade; }
    int Attachments() const { return m_anexos; }

    virtual void WindowDestroyed() { }
    // Whether a cell is being typed, its text not yet in the cell.
    virtual bool Editando() const { return false; }
    virtual void BeginEdit() = 0;
    virtual void MouseDown(QMouseEvent *evento) = 0;
    // Writes the text into the cell being edited, as the grid's own edit would.
    void SetValue(const QString &texto);
    virtual void SetBounds(const QRect &retangulo) = 0;
    virtual void EndEdit() = 0;

private:
    QPointer<TXStringGrid> m_grade;
    int m_anexos = 0;
};

} // namespace zirk
