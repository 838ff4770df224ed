#pragma once

#include "base/settings/TIni.h"

#include <QDialog>

class QAction;
class QPushButton;

namespace zirk {

// Asks whether the sheets' opening boxes are shown, for every declaration of this computer. The
// answer is stored as a preference at once and the menu item that opened the window is marked from
// the preference read back, so that the mark always says what is stored. Shown without waiting;
// freed when closed.
class TfmMostraQuadroAberturaFicha : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ContextoAjuda = 11505;
    static constexpr int ContextoAjudaQuadros = 266003;

    TfmMostraQuadroAberturaFicha(TIni ini, QAction *marca, QWidget *pai);

    // Makes a new window, the one the main window shows from now on, and shows it.
    static TfmMostraQuadroAberturaFicha *Mostrar(TIni ini, QAction *marca, QWidget *principal);
    // The window the main window shows now (the last made that lives), or none.
    static TfmMostraQuadroAberturaFicha *Compartilhada(const QWidget &principal);

    QPushButton *bSim() const { return m_sim; }
    QPushButton *bNao() const { return m_nao; }

    void reject() override;

private:
    void Responder(bool mostrar);

    TIni m_ini;
    QAction *m_marca;
    QPushButton *m_sim;
    QPushButton *m_nao;
};

} // namespace zirk
