#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace zirk {

// Runs an action when the user enters a control (a line that opens its dialog), after the focus event
// is over; the focus coming back from another window (the dialog just closed, the menu left) is no
// entering.
class FiltroEntrada : public QObject
{
    Q_OBJECT

public:
    FiltroEntrada(QWidget *controle, std::function<void()> acao);

    // The focus the control gets next comes back to it without the person leaving it (the sheet stored
    // what it holds meanwhile): no entering.
    static void VoltarSemEntrar(QWidget &controle);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::function<void()> m_acao;
    // The control lost the focus to another window (a dialog, a menu), and so gets it back.
    bool m_foiAOutraJanela = false;
    // The control has had the focus since it last lost it.
    bool m_temFoco = false;
};

} // namespace zirk
