#pragma once

#include "base/settings/TIni.h"
#include "gui/mainwindow/SessaoDeclaracao.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QEvent>
#include <QWidget>

#include <string>

namespace zirk {

// The keys the main window sees before the focused control (its key preview). Enter moves to the
// next control except in a grid (and is consumed); Ctrl with Delete, Home, End, Up or Down runs the
// sheet's line operation; F11 shows the sheet's accessibility text; Alt+S on a code box opens its
// selection list (TfrSelecaoACB). After a Tab or an Enter has moved the focus, the sheet is told.
class TeclasPrincipal
{
public:
    // What the keys ask of the window they serve: the focus moved to its next control, a move Qt keeps
    // for the window itself.
    class DaJanela
    {
    public:
        virtual void IrAoProximoControle() = 0;

    protected:
        virtual ~DaJanela() = default;
    };

    // The settings say whether F11 shows the accessibility texts; the keys act on the sheet the session
    // has selected.
    TeclasPrincipal(QWidget &janela, DaJanela &daJanela, TIni configuracao, const SessaoDeclaracao &sessao);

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
    DaJanela &m_daJanela;
    // While a Tab is delivered by TeclaDaJanela itself.
    bool m_entregandoTab = false;
};

} // namespace zirk
