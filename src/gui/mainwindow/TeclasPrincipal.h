#pragma once

#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/common/TIni.h"

#include <QEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace zirk {

// The keys the main window sees before the focused control (its key preview). Enter walks as Tab
// except in a grid (and is consumed); Ctrl with Delete, Home, End, Up or Down runs the sheet's line
// operation; F11 shows the sheet's accessibility text; Alt+S on a code box opens its selection list
// (TfrSelecaoACB). After a Tab (or an Enter) has moved the focus, the sheet is told.
class TeclasPrincipal
{
public:
    // The sheet of the selected node while a declaration is open, or none.
    using FichaSelecionada = std::function<TFrameGenerico *()>;
    // The settings say whether F11 shows the accessibility texts.
    TeclasPrincipal(QWidget &janela, TIni configuracao, FichaSelecionada fichaSelecionada);

    // A key pressed on a control of the window; true when it was consumed.
    bool TeclaDaJanela(QObject *objeto, QEvent *evento);

private:
    // Whether the key is an Enter that walks as Tab on that control.
    bool EnterComoTab(QWidget *foco, int tecla, Qt::KeyboardModifiers modificadores) const;
    // Delivers a Tab to the control, then tells the sheet.
    void EntregarTab(QWidget *controle, QEvent &tab);
    void FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    void AoTabular();
    // The accessibility text of a sheet's title, once the key that asked for it has been delivered.
    void AgendarAcessibilidade(const std::string &titulo);

    QWidget &m_janela;
    TIni m_configuracao;
    FichaSelecionada m_fichaSelecionada;
    // While a Tab is delivered by TeclaDaJanela itself.
    bool m_entregandoTab = false;
};

} // namespace zirk
