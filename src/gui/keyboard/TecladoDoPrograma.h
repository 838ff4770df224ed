#pragma once

#include "gui/keyboard/AtivacaoAposCaixa.h"
#include "gui/keyboard/GanchosDeEventos.h"
#include "gui/keyboard/RegistroDeCaixas.h"
#include "gui/keyboard/TeclaDeAjuda.h"
#include "gui/keyboard/TeclasDeJanelaFechada.h"
#include "gui/keyboard/TeclasEmEspera.h"

#include <memory>
#include <vector>

class QApplication;

namespace zirk {

// The program's keyboard: the hooks that watch every window of the application for the keys a person types
// and the windows they are typed for, installed once, with the application, in the order they must see each
// event. Every key reaches a window, even one the X server handed to a menu that has closed since
// (TeclasDeJanelaFechada); a button's Alt key and a message box's letter click at once (MnemonicoImediato);
// F1 asks for the help of the focused control (TeclaDeAjuda), which the composition root says how to open;
// the keyboard follows the windows the program shows and closes (AtivacaoAposCaixa), and the keys typed
// meanwhile wait for the window they were typed for (TeclasEmEspera, on the X11 platform); the boxes and
// dialogs, and the keys each took, are told in the log "zirk.caixas" when it is on as the program starts
// (RegistroDeCaixas, made only then).
// The composition root says what the program asks of every event whatever the window (the rules handed to
// the constructor); the main window says what it asks of every event while it lives (Acompanhar), never
// hooking the application itself. The keys of a work wait as TeclasAdiante, made by the work itself while it
// runs, marks its windows.
class TecladoDoPrograma
{
public:
    // `regras`: what the program asks of every event whatever the window, each true when it took the event
    // (Alt+Backspace's undo in every field, the help asked of the application), after F1's help.
    TecladoDoPrograma(QApplication &aplicacao, TeclaDeAjuda::AbrirAjuda abrirAjuda,
                      std::vector<GanchoDeEventos> regras = {});
    TecladoDoPrograma(const TecladoDoPrograma &) = delete;
    TecladoDoPrograma &operator=(const TecladoDoPrograma &) = delete;

    // The hooks see every event of the application, in their order, while the object returned lives: before
    // F1's and the keyboard's own, after the keys a work holds.
    [[nodiscard]] std::unique_ptr<GanchosDeEventos> Acompanhar(std::vector<GanchoDeEventos> ganchos);

private:
    QApplication &m_aplicacao;
    // Only while the log is on as the program starts: a run that tells nothing hooks nothing for it. Sees
    // each key after TeclasDeJanelaFechada has given it its window and TeclasEmEspera has let it go: those
    // filters are installed after it, and Qt asks the native filters from the last installed.
    std::unique_ptr<RegistroDeCaixas> m_registroDeCaixas;
    TeclasDeJanelaFechada m_teclasDeJanelaFechada;
    // On the X11 platform only; it outlives the activation that hands it the windows.
    std::unique_ptr<TeclasEmEspera> m_teclasEmEspera;
    AtivacaoAposCaixa m_ativacao;
    TeclaDeAjuda m_teclaDeAjuda;
    // F1's and the program's rules. Installed after MnemonicoImediato: F1 is asked before a button's letter
    // is.
    std::unique_ptr<GanchosDeEventos> m_ganchosDoPrograma;
};

} // namespace zirk
