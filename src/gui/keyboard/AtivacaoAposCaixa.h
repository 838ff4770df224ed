#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zirk {

class TeclasEmEspera;

// The keyboard follows the program's windows as a person expects: a window or box that the program shows
// has the keyboard as it shows, and one that closes gives it back to the window that had it before the box
// (a box owned by the main window and shown over another window gives it back to that other window). On an
// X11 desktop the window manager gives the keyboard in its own time and by its own choice (the window a
// box belongs to, rather than the one that had the keyboard; at times none, and the keys typed then are
// lost). With TeclasEmEspera a window already on the screen takes the keyboard from the program itself,
// before the window that had it is gone; a new window is asked of the window manager, and the keys typed
// until it has the keyboard wait for it. Without it each window is asked of the window manager.
class AtivacaoAposCaixa : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application.
    explicit AtivacaoAposCaixa(QObject *pai = nullptr);
    ~AtivacaoAposCaixa() override;

    // The keyboard given through `espera` from now on.
    void ReterTeclasCom(TeclasEmEspera *espera) { m_espera = espera; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Mostrada(QWidget &janela);
    QWidget *JanelaAnterior(const QWidget &fechada) const;
    // The window `janela`, which has the keyboard, is about to close.
    void Fechando(QWidget &janela);
    // The window `fechada` closes: the keyboard goes back to the window that had it before.
    void Reativar(QWidget &fechada);
    void DarTeclado(QWidget &janela);

    TeclasEmEspera *m_espera = nullptr;
    // The window the program gave the keyboard to last, or the one a person chose since.
    QPointer<QWidget> m_comTeclado;
    // The window that gave the keyboard back as it closed, until it hides (or stays).
    QPointer<QWidget> m_fechando;
    // For each window shown, the window that had the keyboard when it showed.
    QHash<const QWidget *, QPointer<QWidget>> m_anteriores;
};

} // namespace zirk
