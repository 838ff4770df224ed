#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QCoreApplication;

namespace zirk {

// What a part of the program asks to see of every event of the application before the event reaches its
// object: true when it took the event, which then goes no further.
using GanchoDeEventos = std::function<bool(QObject &objeto, QEvent &evento)>;

// Hooks that see every event of the application while this object lives, each in its turn until one
// takes the event. Qt asks the application's filters from the last installed: the hooks go before those
// installed earlier and after those installed later (the keys a work holds, which it installs as it starts).
// TecladoDoPrograma, the one place that hooks every window of the program, makes them.
class GanchosDeEventos : public QObject
{
public:
    GanchosDeEventos(QCoreApplication &aplicacao, std::vector<GanchoDeEventos> ganchos);
    ~GanchosDeEventos() override;
    GanchosDeEventos(const GanchosDeEventos &) = delete;
    GanchosDeEventos &operator=(const GanchosDeEventos &) = delete;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QCoreApplication &m_aplicacao;
    std::vector<GanchoDeEventos> m_ganchos;
};

} // namespace zirk
