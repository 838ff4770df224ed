#pragma once

#include "base/settings/TIni.h"
#include "gui/mainwindow/SessaoDeclaracao.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace zirk {

// The keys the main window sees before the focused control (its key preview). Enter moves to the
// next control except in a grid (and is consumed); Ctrl with Delete, Home, End, Up or Down runs the
// sheet's line operation; F11 shows the sheet's accessibility text; Alt+S on a code box opens its
// selection list (TfrSelecaoACB). After a Tab or an Enter has moved the focus, the sheet is told.
class TeclasPrincipal
{
public:
    // Moves the focus to the window's next control: Qt's move, which is the window's own (protected).
    using ProximoControle = std::function<void()>;

    // The settings say whether F11 shows the accessibility texts; the keys act on the sheet the session
    // has selected.
    TeclasPrincipal(QWidget &janela, TIni configuracao, const SessaoDeclaracao &sessao,
                    ProximoControle proximoControle);

    // A key pressed on a control of the window; true when it was consumed.
    bool TeclaDaJanela(QObject *objeto, QEvent *evento);

private:
    bool FormKeyPress(QWidget *foco, int tecla, Qt::KeyboardModifiers modificadores);
    void FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    void AoTabular();
    // The accessibility text of a sheet's title, once the key that asked for it has been delivered.
    void AgendarAcessibilidade(const std::string &titulo);

    QWidget &m_janela;
    TIni m_configuracao;
    const SessaoDeclaracao &m_sessao;
    ProximoControle m_proximoControle;
    // While a Tab is delivered by TeclaDaJanela itself.
    bool m_entregandoTab = false;
};

} // namespace zirk
