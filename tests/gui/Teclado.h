#pragma once

#include "RespostasModais.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zirk::teste {

// Keys as the keyboard gives them to the control, one press and release each.
inline void Tecla(QWidget *controle, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
                  const QString &texto = QString())
{
    QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
    QCoreApplication::sendEvent(controle, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(controle, &soltura);
}

inline void Digitar(QWidget *controle, const QString &texto)
{
    for (QChar c : texto)
        Tecla(controle, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// The keyboard of a person: each key goes to whatever has the focus (else the active window) through
// the application, its shortcuts, its event filters and Qt's focus chain, as a real key does, and the
// event loop runs between keys. Nothing here names a control: a journey only presses keys.
namespace teclado {

// The open menu, else the control that has the focus now, else the active window.
QWidget *Foco();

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
// Selects what the focused field holds and types the text over it.
void Substituir(const QString &texto);
// Lets queued events run (focus changes, timers of zero delay).
void Esperar();
// One key of a person typed ahead: a character, or a key sequence ("Shift+Tab").
using Toque = std::function<void()>;
Toque Caractere(QChar caractere);
Toque Combinacao(const QKeySequence &sequencia);

// What a message box still open when the keys are all gone means.
enum class CaixaAoFim {
    // The typist reads it and presses Enter.
    Enter,
    // Nobody expected it: the test fails with its text, and Enter closes it.
    Falha,
};

// Types as a fast typist does, without waiting for the screen: each key goes at the next turn of the
// event loop to whatever has the focus then, a message box or dialog that opened meanwhile included,
// as keys typed ahead of a box reach it.
void DigitarAdiante(const std::vector<Toque> &toques, CaixaAoFim caixa = CaixaAoFim::Enter);
// The same with characters, "\t" a Tab.
void DigitarAdiante(const QString &teclas);

// The object names of the controls that take the focus at each of that many presses of Tab, from
// where the focus is now (a control without a name shows its nearest named ancestor's, else its
// class).
std::vector<std::string> OrdemDeFoco(int tabs);
// The same with Shift+Tab.
std::vector<std::string> OrdemDeFocoAnterior(int tabs);

// Answers the next modal window of that class (a message box, a dialog) by pressing these keys on
// whatever has the focus in it.
template<class Dialogo = QDialog>
void ResponderComTeclas(RespostasModais &respostas, std::initializer_list<int> teclas)
{
    const std::vector<int> copia(teclas);
    respostas.Quando<Dialogo>([copia](Dialogo &) {
        for (int tecla : copia)
            Pressionar(tecla);
    });
}

} // namespace teclado

} // namespace zirk::teste
