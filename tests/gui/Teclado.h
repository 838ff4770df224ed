#pragma once

#include "RespostasModais.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

// The keyboard of a person: each key is pressed on the X server (XTEST) and goes to whatever window
// holds the display's keyboard focus, through the window manager, Qt's X11 routing, the application's
// shortcuts and event filters and Qt's focus chain, as a real key does. Nothing here names a control
// but a click, which points where a person would: a journey only presses keys. Keys come at a person's pace,
// 30 ms apart, each once the program has taken the key before it (the event loop runs meanwhile) and once a
// window or box that the keys opened has the keyboard, as a person types into a window once it is there; a
// key never waits for the window under a closed box to be active again. A key that reaches no window of the
// program fails the test, and so does a window that the keys opened and that never gets the keyboard, or a
// run without the X server or a window manager.
//
// Since it waits before every key (for the key before it to be handled, for a new window to have the
// keyboard, for a box its answer is meant for), this keyboard cannot show what becomes of keys a person
// types at a box's edge: before the box has the keyboard, while the program still works on the key that
// opened it, or at once after it closes. No such behaviour rests on these tests; the black-box suite
// (tests/blackbox) types without waiting and proves it.
namespace zirk::teste::teclado {

// Watches the windows the program shows, so that a key waits for a window shown since the key before
// to have the keyboard: called once the application exists, before any window shows.
void AcompanharJanelas();

// Where a key pressed now goes: the open menu, else the control that has the focus in the window that
// holds the display's keyboard; waits a bounded while for some window of the program to hold it.
QWidget *Foco();

// A click of the mouse's left button at that point of the control, through the X server: the window
// manager gives the keyboard to the window clicked, and the program takes the click as a person's. Returns
// once the program has taken it; a click that reaches no window of the program, or another window shown
// over the control, fails the test.
void Clicar(QWidget *controle, QPoint ponto = QPoint(5, 5));

void Pressionar(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// A key sequence as a shortcut is written ("Ctrl+A", "Alt+Down").
void Pressionar(const QKeySequence &sequencia);
// Each character typed in turn.
void Digitar(const QString &texto);
void Tab(int vezes = 1);
void ShiftTab(int vezes = 1);
void Enter();
void Esc();
void Espaco();
void Seta(Qt::Key seta, int vezes = 1);
// Opens a drop-down list (Alt+Down).
void AbrirLista();
// The answer to a box the person did not type for (an error or a question a work comes to), pressed once
// the person has read the box: such a box takes no key typed before it could be read.
void PressionarDepoisDeLer(int tecla);
// Empties the focused field from its end by Backspace, as a person corrects it, and types the text from
// its start.
void Substituir(const QString &texto);
// Lets the events queued so far run (focus changes, timers of zero delay).
void Esperar();

// One key of a person typed ahead: a character, or a key sequence ("Shift+Tab").
struct Toque
{
    // The keys as the X server presses them ("Shift+Tab", "a").
    std::vector<std::string> teclas;
    // Answers a box: pressed once a box that the keys opened is there and has the keyboard, as a
    // person reads a box before answering it; a box that never comes fails the test.
    bool respondeCaixa = false;
    // Typed while the program works: the program holds it for the box the work ends with, which may
    // never come, so that no control takes it; it counts as typed once it has reached the program.
    bool retida = false;
};
Toque Caractere(QChar caractere);
Toque Combinacao(const QKeySequence &sequencia);
Toque Resposta(const QKeySequence &sequencia);
Toque Retida(const QKeySequence &sequencia);

// What a box still open when the keys are all gone means.
enum class CaixaAoFim {
    // The typist reads it and presses Enter.
    Enter,
    // Nobody expected it: the test fails with its text, and Enter closes it.
    Falha,
};

// Types as a fast typist does: each key goes once the program has taken the one before, to whatever
// has the keyboard then, a message box or dialog that a key opened included (once it has the
// keyboard), as keys typed into a box that came reach it.
void DigitarAdiante(const std::vector<Toque> &toques, CaixaAoFim caixa = CaixaAoFim::Enter);
// The same with characters, "\t" a Tab.
void DigitarAdiante(const QString &teclas);

// The object names of the controls that take the focus at each of that many presses of Tab, from
// where the focus is now (a control without a name shows its nearest named ancestor's, else its
// class).
std::vector<std::string> OrdemDeFoco(int tabs);
// The same with Shift+Tab.
std::vector<std::string> OrdemDeFocoAnterior(int tabs);

// Answers the next modal window of that class (a message box, a dialog) by pressing these keys, once
// it has the keyboard.
template<class Dialogo = QDialog>
void ResponderComTeclas(RespostasModais &respostas, std::initializer_list<int> teclas)
{
    const std::vector<int> copia(teclas);
    respostas.Quando<Dialogo>([copia](Dialogo &) {
        for (int tecla : copia)
            Pressionar(tecla);
    });
}

} // namespace zirk::teste::teclado
