#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace zirk {

// Tells when the user leaves one of the watched controls for another control of the program: the
// focus going to another window (a message box, a menu) is no leaving, nor is the focus given back
// by Devolver.
class FiltroSaida : public QObject
{
    Q_OBJECT

public:
    using AoSair = std::function<void(QWidget *controle)>;

    explicit FiltroSaida(AoSair aoSair);

    void Observar(QWidget *controle);
    // Puts the focus back on a control that was refused.
    void Devolver(QWidget *controle);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    AoSair m_aoSair;
    bool m_devolvendo = false;
};

} // namespace zirk
