#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace zirk {

// Tells when a watched control takes the focus, and when the user leaves it for another control of the
// program: the focus going to another window (a message box, a menu) is no leaving, nor is the focus given
// back by Devolver. A control whose leaving gave it the focus back has its whole text selected.
class FiltroSaida : public QObject
{
    Q_OBJECT

public:
    using AoSair = std::function<void(QWidget *controle)>;
    using AoEntrar = std::function<void(QWidget *controle)>;

    FiltroSaida(AoSair aoSair, AoEntrar aoEntrar);

    void Observar(QWidget *controle);
    // Puts the focus back on a control that was refused, its whole text selected.
    void Devolver(QWidget *controle);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Whether the control has the focus back once its leaving was told.
    static bool Devolvido(QWidget &controle);

    AoSair m_aoSair;
    AoEntrar m_aoEntrar;
    bool m_devolvendo = false;
};

} // namespace zirk
