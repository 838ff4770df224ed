#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zirk {

// Gives the window under a modal box or dialog back its activation when the box closes. On an X11
// desktop the window manager chooses the window that gets the keyboard once a box is gone, in its own
// time, and at times none: the keys a person types next would reach no window. When a box has closed
// and no window has the keyboard, the window it was shown over (else the main window) asks for it.
class AtivacaoAposCaixa : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application; `principal` is the window the keyboard goes back to when
    // a box tells of none.
    explicit AtivacaoAposCaixa(QWidget &principal);
    ~AtivacaoAposCaixa() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Reativar(QPointer<QWidget> sob);

    QWidget &m_principal;
};

} // namespace zirk
