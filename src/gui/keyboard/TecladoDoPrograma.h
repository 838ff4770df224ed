#pragma once

#include "gui/keyboard/AtivacaoAposCaixa.h"
#include "gui/keyboard/RegistroDeCaixas.h"
#include "gui/keyboard/TeclasDeJanelaFechada.h"
#include "gui/keyboard/TeclasEmEspera.h"

#include <memory>

class QApplication;

namespace zirk {

// The program's keyboard: the hooks that watch every window of the application for the keys a person types
// and the windows they are typed for, installed once, with the application, in the order they must see each
// event. Every key reaches a window, even one the X server handed to a menu that has closed since
// (TeclasDeJanelaFechada); a button's Alt key and a message box's letter click at once (MnemonicoImediato);
// the keyboard follows the windows the program shows and closes (AtivacaoAposCaixa), and the keys typed
// meanwhile wait for the window they were typed for (TeclasEmEspera, on the X11 platform); the boxes and
// dialogs, and the keys each took, are told in the log "zirk.caixas" when it is on (RegistroDeCaixas).
// The keys of a work wait as TeclasAdiante, made by the work itself while it runs, marks its windows.
class TecladoDoPrograma
{
public:
    explicit TecladoDoPrograma(QApplication &aplicacao);
    TecladoDoPrograma(const TecladoDoPrograma &) = delete;
    TecladoDoPrograma &operator=(const TecladoDoPrograma &) = delete;

private:
    // Sees each key after TeclasDeJanelaFechada has given it its window and TeclasEmEspera has let it go:
    // those filters are installed after it, and Qt asks the native filters from the last installed.
    RegistroDeCaixas m_registroDeCaixas;
    TeclasDeJanelaFechada m_teclasDeJanelaFechada;
    // On the X11 platform only; it outlives the activation that hands it the windows.
    std::unique_ptr<TeclasEmEspera> m_teclasEmEspera;
    AtivacaoAposCaixa m_ativacao;
};

} // namespace zirk
