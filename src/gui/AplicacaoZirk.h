#pragma once

#include <QApplication>

namespace zirk {

// The application object of the program and the windows' composition root: it tells the windows
// where the program's facade comes from. Every event goes through the exception guard, so that an
// exception raised in an event handler reaches the main window's handler instead of ending the run.
class AplicacaoZirk : public QApplication
{
    Q_OBJECT

public:
    AplicacaoZirk(int &argc, char **argv);

    bool notify(QObject *destino, QEvent *evento) override;
};

} // namespace zirk
