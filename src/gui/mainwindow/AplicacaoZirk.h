#pragma once

#include "base/settings/TIni.h"
#include "gui/mainwindow/AtivacaoAposCaixa.h"
#include "gui/mainwindow/RegistroDeCaixas.h"
#include "gui/mainwindow/TeclasDeJanelaFechada.h"
#include "gui/mainwindow/TeclasEmEspera.h"

#include <QApplication>

#include <memory>

namespace zirk {

// The application object of the program and its composition root: it reads the program's settings
// from the start folder once, and Executar builds the program over them (the accessibility texts, the
// message boxes, the text printing, the services of the windows and the main window) and runs it. Qt's
// own dialogs and menus get their Portuguese texts when it is made.
// Every event goes through the exception guard, so that an exception raised in an event handler
// reaches the main window's handler instead of ending the run; one that no window handles is logged
// here. Every key reaches a window, even one the server handed to a menu that has closed since; the
// keyboard follows the windows the program shows and closes, and the keys typed meanwhile wait for the
// window they were typed for. The boxes and dialogs are told in the log as they come and go, when that log
// is turned on.
class AplicacaoZirk : public QApplication
{
    Q_OBJECT

public:
    AplicacaoZirk(int &argc, char **argv);

    // The program's run, from the check for another running copy to the end of the event loop; its
    // exit code.
    int Executar();

    bool notify(QObject *destino, QEvent *evento) override;

protected:
    bool event(QEvent *evento) override;

private:
    static void PreferenciasDoQtEmLugarNenhum();

    TIni m_configuracao;
    // Sees each key after TeclasDeJanelaFechada has given it its window: that filter is installed last,
    // and Qt asks the filters from the last installed.
    RegistroDeCaixas m_registroDeCaixas;
    TeclasDeJanelaFechada m_teclasDeJanelaFechada;
    // On the X11 platform only; it outlives the activation that hands it the windows.
    std::unique_ptr<TeclasEmEspera> m_teclasEmEspera;
    AtivacaoAposCaixa m_ativacao;
};

} // namespace zirk
