#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/keyboard/TecladoDoPrograma.h"

#include <QApplication>

namespace zirk {

// The application object of the program and its composition root: it reads the program's settings
// from the start folder once, and Executar builds the program over them (the accessibility texts, the
// message boxes, the text printing, the services of the windows and the main window) and runs it. Qt's
// own dialogs and menus get their Portuguese texts when it is made.
// Every event goes through the exception guard, so that an exception raised in an event handler
// reaches the main window's handler instead of ending the run; one that no window handles is logged
// here. The program's keyboard (TecladoDoPrograma: where the keys go, F1, and the log of the boxes) is
// installed as the application is made, with the rules of every window: Alt+Backspace's undo in every field,
// and the help asked anywhere opened from the program's folder and told through the program's boxes; the
// main window is handed it, to say what it asks of every event.
class AplicacaoZirk : public QApplication
{
    Q_OBJECT

public:
    AplicacaoZirk(int &argc, char **argv);

    // The program's run, from the check for another running copy to the end of the event loop; its
    // exit code.
    int Executar();

    bool notify(QObject *destino, QEvent *evento) override;

    // The keyboard the main window is handed (its tests make their main windows over it too).
    TecladoDoPrograma &Teclado() { return m_teclado; }

protected:
    bool event(QEvent *evento) override;

private:
    static void PreferenciasDoQtEmLugarNenhum();

    TIni m_configuracao;
    // The program's message boxes, shown by its one presenter: the help's and the windows'.
    TMsgErro m_mensagens;
    TecladoDoPrograma m_teclado;
};

} // namespace zirk
