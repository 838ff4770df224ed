#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zirk::teste {

// Answers the modal dialogs a test opens, in the order given: each answer waits until a dialog of its
// class is the active modal window and then acts on it, as a person would. An answer runs from its own
// event, so that a dialog it opens in turn can be answered by the next one. A dialog left without an
// answer for a few seconds is closed and the test fails, so that nothing ever waits for a person.
class RespostasModais
{
public:
    RespostasModais();
    ~RespostasModais();

    template<class Dialogo> void Quando(std::function<void(Dialogo &)> acao)
    {
        m_fila.push_back({[](QWidget *janela) { return qobject_cast<Dialogo *>(janela) != nullptr; },
                          [acao](QWidget *janela) {
                              acao(*qobject_cast<Dialogo *>(janela));
                          }});
    }

    // Answers not used (their dialogs never opened).
    std::size_t Restantes() const { return m_fila.size(); }
    // Drops the answers not used, so that they answer nothing later.
    void Esquecer() { m_fila.clear(); }

private:
    struct Resposta
    {
        std::function<bool(QWidget *)> serve;
        std::function<void(QWidget *)> acao;
    };

    void Verificar();

    QTimer m_relogio;
    std::deque<Resposta> m_fila;
    bool m_agendada = false;
    QWidget *m_esperando = nullptr;
    // The windows whose answers are running, the innermost last.
    std::vector<QPointer<QWidget>> m_emResposta;
    int m_esperas = 0;
};

// Whether the window has the keyboard: on the X11 platform, whether it holds the display's keyboard
// focus, where a key pressed now goes, whatever the program counts active (it counts a window it asked
// to activate as active at once, a moment before the window manager hands it the keyboard); elsewhere,
// whether the program counts it active.
bool TemOTeclado(QWidget &janela);

// Shows a window, makes it the active one and lets its events run, so that focus moves as it would
// for a person. On a display with a window manager the window manager activates it, and this waits
// for it to hand the window the keyboard.
void MostrarAtiva(QWidget &janela);

// Waits until a window is active, as a window manager makes the window under a modal window that
// closed the active one again; the offscreen platform has none, so there the main window or the
// modal window left open is activated at once. False when no window became active.
bool EsperarJanelaAtiva();

} // namespace zirk::teste
