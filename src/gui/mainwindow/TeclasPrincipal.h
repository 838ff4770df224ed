#pragma once

#include "base/settings/TIni.h"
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
    // The sheet of the selected node while a declaration is open, or none.
    using FichaSelecionada = std::function<TFrameGenerico *()>;
    // Moves the focus to the window's next control.
    using ProximoControle = std::function<void()>;

    // The settings say whether F11 shows the accessibility texts.
    TeclasPrincipal(QWidget &janela, TIni configuracao, FichaSelecionada fichaSelecionada,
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
    FichaSelecionada m_fichaSelecionada;
    ProximoControle m_proximoControle;
    // While a Tab is delivered by TeclaDaJanela itself.
    bool m_entregandoTab = false;
};

} // namespace zirk
