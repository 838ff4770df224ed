#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zirk {

// Gives the window under a modal box or dialog back the keyboard and its activation when the box
// closes. On an X11 desktop the window manager chooses the window that gets the keyboard once a box is
// gone, in its own time, and at times none: the keys a person types next would reach no window. The
// keyboard of a box that closes goes at once to the window it was shown over (else the main window),
// which asks for the activation; and when no window is active a moment after any box closed, that
// window asks for it.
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
    // The window that takes the keys once a box shown over `sob` has closed.
    QWidget &JanelaSeguinte(const QPointer<QWidget> &sob) const;
    // Gives that window the keyboard the closed box had (`comOTeclado`), else its activation when no
    // window has it.
    void Reativar(QPointer<QWidget> sob, bool comOTeclado);

    QWidget &m_principal;
    // The box that has just lost the activation, while the program has not yet turned to its events.
    QPointer<QWidget> m_saindo;
};

} // namespace zirk
